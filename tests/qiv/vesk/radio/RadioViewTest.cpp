// The radio screen against the development server, on the media manager's
// player: the channel list and the first stream, the address per system, a
// swipe to another channel and back, the player bar's states in the app's
// audio state, closing, the application leaving the foreground, a failed
// call and short lists.

#include "qiv/vesk/radio/view/RadioView.h"

#include "RadioTestSupport.h"
#include "devserver/RadioDestination.h"
#include "devserver/ServiceException.h"
#include "os/kernel/core/Core.h"
#include "os/ui/Surface.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "os/ui/media/MediaManager.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Array.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/system/Lifecycle.h"
#include "tk/QStringPrinter.h"
#include "tk/text/Label.h"

using namespace radiotest;
using devserver::RadioDestination;
using os::ui::control::audio::view::AudioPlayerDisplay;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::radio::view::RadioView;

namespace {

// Opens the whole screen on the application and reads the outcome in three places: the view's
// labels, the media manager's player and the audio state of the application controller.
struct RadioViewTest : veskest::VeskTest {
    std::shared_ptr<RadioView> view;
    std::shared_ptr<VeskApplicationController> app;

    void SetUp() override
    {
        VeskTest::SetUp();
        app = VeskApplicationController::getInstance();
    }
    void TearDown() override
    {
        // A view that has been closed may have lost its parent already, so it is removed only
        // while it still has one.
        if (view && view->parent())
            application->removeElement(view);
        view.reset();
        app.reset();
        VeskTest::TearDown();
    }
    void serveChannels(int count) { serve(server, channels(count)); }
    // Counts the recorded "getChannels" calls since the last clearCalls(). open() waits for
    // exactly one, so a test that opens the screen again has to clear the calls first, or the
    // count goes to 2 and the wait never succeeds.
    int channelCalls()
    {
        int n = 0;
        for (const auto& call : server.destinations().calls())
            n += call.destination == RadioDestination::NAME && call.operation == RadioDestination::GET_CHANNELS;
        return n;
    }
    // Channel suits a list with at least one record. An empty list never yields a channel, so it
    // needs List, and a failed call yields neither, so it needs Answer.
    enum class Until { Channel, List, Answer };
    // Opens the screen and waits until its carousel has settled on a
    // channel, has its list, or the call has been answered.
    void open(Until until = Until::Channel)
    {
        view = rt::make<RadioView>();
        application->addElement(view);
        frame();
        ASSERT_TRUE(waitUntil([&] { return channelCalls() == 1; }));
        settle();
        ASSERT_TRUE(waitUntil([&] {
            frame();
            const auto& control = *view->radioChannelControl();
            return until == Until::Answer || (until == Until::List && control.dataProvider()) ||
                   !control.currentChannel().isNullish();
        }));
        settleCarousel();
    }
    void settleCarousel()
    {
        for (int i = 0; i < 3; ++i)
            frame();
        clock.advance(300);
        for (int i = 0; i < 3; ++i)
            frame();
    }
    static os::ui::media::IMediaPlayerPtr player() { return os::ui::Surface::mediaManager()->mediaPlayer(); }
    static QString playing()
    {
        // Reads "-" when there is no player or its source is not an object, so "nothing to play"
        // can be told from an empty address.
        const auto p = player();
        const rt::Value source = p ? p->source() : rt::Value();
        return source.isObject() ? source.get(QStringLiteral("url")).toString() : QStringLiteral("-");
    }
    // "time|name|number" as the three labels show them.
    QString labels() const
    {
        return view->programPlayTimeDisplay()->text() + u'|' + view->programLabelDisplay()->text() + u'|' +
               view->programNoDisplay()->text();
    }
};

TEST_F(RadioViewTest, TheSecondChannelPlaysAtOnce)
{
    QStringList addresses;
    // Added before open(), because the first address is set while the screen opens. Collecting
    // every address also shows whether another channel was played on the way to the second.
    app->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                              const auto change = std::static_pointer_cast<rt::PropertyChangeEvent>(e);
                              if (change->property.toString() == "playURL")
                                  addresses << change->newValue.toString();
                          }));
    open();
    EXPECT_EQ(view->label(), RadioView::TITLE);
    // This record is built here and is not the object the view received from the server, so it is
    // compared by its fields and not by identity.
    const rt::Value second = RadioDestination::channels(server.baseUrl())[1];
    const auto current = view->radioChannelControl()->currentChannel();
    EXPECT_EQ(nameOf(current), nameOf(second));
    EXPECT_EQ(labels(), second.get("dateMarking").toString() + u'|' + second.get("programName").toString() + u'|' +
                            second.get("dateNo").toString());
    EXPECT_EQ(playing(), second.get("moveUrl").toString());
    EXPECT_EQ(addresses, QStringList{second.get("moveUrl").toString()}) << "the first and third never played";
    EXPECT_EQ(os::ui::control::audio::AudioManager::getInstance()->mediaPlayer(), player());
    EXPECT_EQ(view->audioPlayerDisplay()->playStatus(), AudioPlayerDisplay::PLAYING);
    EXPECT_TRUE(app->playing());
    EXPECT_EQ(app->playURL(), second.get("moveUrl").toString());
    // When the screen starts playing, the app holds the channel record itself. The player bar's
    // later state changes put a smaller object in its place.
    EXPECT_EQ(app->currentPlayerMeta().objectPtr(), current.objectPtr());
}

TEST_F(RadioViewTest, IosPlaysThePlayUrlEveryOtherSystemTheMoveUrl)
{
    const struct {
        const char* os;
        const char* field;
    } cases[] = {{"ios", "playUrl"}, {"android", "moveUrl"}, {"linux", "moveUrl"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        // The system has to be set before open(), since the first stream starts, and its address
        // is chosen, during opening.
        os::kernel::core::Core::setOs(QString::fromLatin1(c.os));
        server.destinations().clearCalls();
        // open() overwrites `view`, so the screen of the previous case must be taken off the
        // application while it can still be reached.
        if (view)
            application->removeElement(view);
        open();
        const rt::Value second = RadioDestination::channels(server.baseUrl())[1];
        EXPECT_EQ(playing(), second.get(QString::fromLatin1(c.field)).toString());
        EXPECT_EQ(app->playURL(), playing());
    }
}

TEST_F(RadioViewTest, ASwipeSwitchesLabelsAndStreamAndASwipeBackSwitchesThemBack)
{
    open();
    const rt::ValueList sample = RadioDestination::channels(server.baseUrl());
    // Compares the labels, the player and the app's address with sample record i, so that none of
    // the three can stay behind on the old channel.
    const auto shows = [&](int i) {
        EXPECT_EQ(labels(), sample[i].get("dateMarking").toString() + u'|' + sample[i].get("programName").toString() +
                                u'|' + sample[i].get("dateNo").toString());
        EXPECT_EQ(playing(), sample[i].get("moveUrl").toString());
        EXPECT_EQ(app->playURL(), sample[i].get("moveUrl").toString());
    };
    // The screen opens on index 1, so this swipe leads to record 2 and the opposite one back to
    // record 1.
    swipe(*view->radioChannelControl(), -1);
    settleCarousel();
    shows(2);
    swipe(*view->radioChannelControl(), 1);
    settleCarousel();
    shows(1);
}

TEST_F(RadioViewTest, ThePlayerBarsStatesReachTheAppsAudioState)
{
    open();
    // Taken before the pause, while the current channel is certain to be the one that opened.
    const QString programme = view->radioChannelControl()->currentChannel().get("programName").toString();
    view->audioPlayerDisplay()->pause();
    EXPECT_FALSE(app->playing());
    ASSERT_TRUE(app->currentPlayerMeta().isObject());
    // After a pause the app holds an object with "label" as its one key, in place of the whole
    // channel record. Code that reads the app's player data must not expect fields such as
    // "categoryName" there.
    EXPECT_EQ(app->currentPlayerMeta().objectPtr()->keys(), QStringList{"label"});
    EXPECT_EQ(app->currentPlayerMeta().get("label").toString(), programme);
    view->audioPlayerDisplay()->play();
    EXPECT_TRUE(app->playing());
    EXPECT_EQ(app->currentPlayerMeta().get("label").toString(), programme);

    view->closeView();
    frame();
    // Closing takes the bar back to its uninitialized state instead of pausing it, and the app
    // stops reporting playback.
    EXPECT_EQ(view->audioPlayerDisplay()->playStatus(), AudioPlayerDisplay::UNINITIALIZED);
    EXPECT_FALSE(app->playing());
}

TEST_F(RadioViewTest, LeavingTheForegroundStopsTheStreamExceptOnIos)
{
    const struct {
        const char* os;
        bool keepsPlaying;
    } cases[] = {{"android", false}, {"linux", false}, {"ios", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        os::kernel::core::Core::setOs(QString::fromLatin1(c.os));
        server.destinations().clearCalls();
        if (view)
            application->removeElement(view);
        open();
        rt::Lifecycle::notifyDeactivate();
        // Coming back does not restart a stream that was stopped: on android and linux the bar is
        // still uninitialized after this, while on ios it has kept playing.
        rt::Lifecycle::notifyActivate();
        EXPECT_EQ(view->audioPlayerDisplay()->playStatus(),
                  c.keepsPlaying ? AudioPlayerDisplay::PLAYING : AudioPlayerDisplay::UNINITIALIZED);
        EXPECT_EQ(app->playing(), c.keepsPlaying);
    }
}

TEST_F(RadioViewTest, AClosedScreenNoLongerHearsTheApplicationLeave)
{
    os::kernel::core::Core::setOs(QStringLiteral("android"));
    open();
    // Keeps the closed screen alive after open() replaces `view`. If it were destroyed, it could
    // not react to the application leaving, and the test would prove nothing.
    const auto closed = view;
    closed->closeView();
    frame();
    // The counter is attached after closing and a frame, so the state changes that closing itself
    // causes are not counted.
    int heard = 0;
    closed->audioPlayerDisplay()->addEventListener(AudioPlayerDisplay::MEDIA_PLAYER_STATE_CHANGE,
                                                   rt::Listener::function([&](const rt::EventPtr&) { ++heard; }));
    if (closed->parent())
        application->removeElement(closed);
    server.destinations().clearCalls();
    open();
    // Without this check the last expectation could pass simply because nothing was playing.
    ASSERT_TRUE(app->playing());
    rt::Lifecycle::notifyDeactivate();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(app->playing()) << "the open screen stops its own bar";
}

TEST_F(RadioViewTest, AFailedCallToastsAndPlaysNothing)
{
    // Replaces the server's answer before the screen asks for it.
    server.destinations().add(RadioDestination::NAME, RadioDestination::GET_CHANNELS,
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    open(Until::Answer);
    // The notice may appear later than the point at which open() returns, so it is waited for
    // separately.
    ASSERT_TRUE(waitUntil([&] { return noticeMessages().contains(RadioView::CHANNELS_FAILED); }));
    // After a failure there is no list at all. This differs from an empty answer, which does give
    // the control a list, one with no items.
    EXPECT_EQ(view->radioChannelControl()->dataProvider(), nullptr);
    EXPECT_TRUE(view->radioChannelControl()->currentChannel().isNullish());
    EXPECT_FALSE(app->playing());
    EXPECT_EQ(app->playURL(), "");
    // Takes the notice away so that it does not stay on the application when the test ends.
    clearPopUps();
    settle();
}

TEST_F(RadioViewTest, ShortLists)
{
    // An empty list shows fallback texts for time and programme but nothing for the number, so the
    // text ends in a bar. One record plays index 0, and two play index 1.
    const struct {
        int count;
        const char* labels;
        const char* plays;
    } cases[] = {
        {0, "暂无|暂无节目|", "-"},
        {1, "8:00-8:59|节目0|第1期", "http://radio.example/live/0"},
        {2, "9:00-9:59|节目1|第2期", "http://radio.example/live/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        serveChannels(c.count);
        server.destinations().clearCalls();
        if (view)
            application->removeElement(view);
        open(c.count > 0 ? Until::Channel : Until::List);
        EXPECT_EQ(labels(), c.labels);
        // With no channels the app's address is checked, which must be empty. Otherwise the
        // player's own source is compared.
        EXPECT_EQ(c.count ? playing() : app->playURL(), c.count ? c.plays : "");
        EXPECT_EQ(app->playing(), c.count > 0);
        // The expected index is -1 for no records, 0 for one and 1 for two.
        EXPECT_EQ(view->radioChannelControl()->carouselLayout()->selectedIndex(), std::min(1, c.count - 1));
    }
}

TEST_F(RadioViewTest, AChannelWithoutItsProgrammeShowsTheFallbacks)
{
    const auto list = channels(2);
    // The value refers to the record inside the list, so the changes below are part of what the
    // server sends. Index 1 is used because the screen opens on it.
    auto second = list->getItemAt(1);
    second.set(QStringLiteral("dateMarking"), rt::Value(QString()));
    // An empty string and a null must both lead to the fallback text, while the untouched number
    // "第2期" is shown as it is.
    second.set(QStringLiteral("programName"), rt::Value::null());
    serve(server, list);
    open();
    EXPECT_EQ(labels(), "暂无|暂无节目|第2期");
}

} // namespace
