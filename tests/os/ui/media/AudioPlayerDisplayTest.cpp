// The audio player bar over scripted players: its time origin, the scrub
// range, seeking, the loaded range through the video display's player, the
// status events, following a change of player, and its look.

#include "os/ui/control/audio/view/AudioPlayerDisplay.h"

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/UiMediaDisplay.h"
#include "os/ui/control/audio/UiVideoDisplay.h"
#include "os/ui/control/audio/view/MediaScruBar.h"
#include "os/ui/control/audio/view/ScrubBarSkin.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/ScriptedMediaEngine.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <cmath>

using os::ui::control::audio::AudioManager;
using os::ui::control::audio::UiVideoDisplay;
using os::ui::control::audio::view::AudioPlayerDisplay;
using os::ui::control::audio::view::MediaScruBar;
using os::ui::control::audio::view::ScrubBarSkin;

namespace {

// The cast is to a reference, so a player running on another engine throws std::bad_cast here
// rather than handing back null.
tk::ScriptedMediaEngine& engineOf(tk::MediaPlayer& player)
{
    return dynamic_cast<tk::ScriptedMediaEngine&>(*player.engine());
}

// A player that records its commands and sends the events it is told to.
class FakePlayer : public os::kernel::event::OnDemandEventDispatcher, public virtual os::ui::media::IMediaPlayer {
    // Goes with the RT_DEFINE_CLASS below, which has to name the same base and interface as the
    // C++ declaration.
    RT_OBJECT
public:
    std::shared_ptr<tk::UIComponent> element() const override { return nullptr; }
    void setElement(const std::shared_ptr<tk::UIComponent>&) override {}
    std::shared_ptr<tk::UIComponent> container() const override { return nullptr; }
    void setContainer(const std::shared_ptr<tk::UIComponent>&) override {}
    QString streamType() const override { return {}; }
    void setStreamType(const QString&) override {}
    QString mediaType() const override { return {}; }
    void setMediaType(const QString&) override {}
    rt::Value source() const override { return rt::Value::null(); }
    void setSource(const rt::Value&) override {}
    rt::Value metadata() const override { return rt::Value::null(); }
    void setMetadata(const rt::Value&) override {}
    QString state() const override { return {}; }
    void setState(const QString&) override {}
    // Time and duration stay 0 when asked for, so any other value the bar shows must have come
    // from an event.
    double currentTime() const override { return 0; }
    void setCurrentTime(double) override {}
    double duration() const override { return 0; }
    void setDuration(double) override {}
    bool isSeekable() override { return true; }
    bool isPlaying() override { return false; }
    void seek(double seconds) override { calls << QStringLiteral("seek %1").arg(seconds); }
    // Writes "-" for a missing argument, and for metadata merely whether there was some: "play
    // <source> metadata" or "play <source> -".
    void play(const rt::Value& source, const rt::Value& metadata) override
    {
        calls << QStringLiteral("play %1 %2")
                     .arg(source.isNullish() ? "-" : source.toString(), metadata.isNullish() ? "-" : "metadata");
    }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void show() override {}
    void hide() override {}

    // These overloads with an argument send events and store nothing; the getters of the same name
    // keep their fixed answers.
    void time(double seconds) { send(tk::MediaEvent::CURRENT_TIME_CHANGE, {}, seconds); }
    // The duration travels in the event's time argument.
    void duration(double seconds) { send(tk::MediaEvent::DURATION_CHANGE, {}, seconds); }
    void state(const QString& state) { send(tk::MediaEvent::MEDIA_PLAYER_STATE_CHANGE, state, 0); }

    QStringList calls;

private:
    void send(const QString& type, const QString& state, double time)
    {
        dispatchEvent(rt::makeEvent<tk::MediaEvent>(type, state, time));
    }
};

RT_DEFINE_CLASS(FakePlayer, "test.ui::FakeMediaPlayer", b)
{
    b.base<os::kernel::event::OnDemandEventDispatcher>().implements<os::ui::media::IMediaPlayer>();
}

// The bar reaches its player through the shared AudioManager: current() replaces the manager's
// player, and the bar follows it from the next init() on.
struct AudioPlayerDisplayTest : uitest::UiTest {
    std::shared_ptr<AudioPlayerDisplay> bar = rt::make<AudioPlayerDisplay>();
    QStringList statuses;

    void SetUp() override
    {
        UiTest::SetUp();
        bar->initialize();
        bar->addEventListener(AudioPlayerDisplay::MEDIA_PLAYER_STATE_CHANGE,
                              rt::Listener::function([this](const rt::EventPtr& event) {
                                  // The status is the event's "data" property, read by name.
                                  statuses << rt::Value(event->readProperty("data")).toString();
                              }));
    }
    // A fake player made current.
    std::shared_ptr<FakePlayer> current()
    {
        auto player = rt::make<FakePlayer>();
        AudioManager::getInstance()->setMediaPlayer(rt::Value(player));
        return player;
    }
    MediaScruBar& scrub() { return *bar->scrubBar(); }
    QString range()
    {
        // For example "0..3600 @12.5": least value, greatest value and the thumb's value.
        return QStringLiteral("%1..%2 @%3").arg(scrub().minimum()).arg(scrub().maximum()).arg(scrub().value());
    }
};

TEST_F(AudioPlayerDisplayTest, TimesCountFromTheFirstEventAndDurationsKeepTheLastNumber)
{
    rt::LogCapture log;
    // The player has to be current before init, which is where the bar subscribes to it.
    const auto player = current();
    auto& engine = *player;
    bar->init();
    engine.time(50);
    EXPECT_EQ(bar->currentTime(), 0) << "the first event is the origin";
    EXPECT_EQ(range(), "0..3600 @0");
    // 62.5 less the origin 50 is 12.5. The range ends at 3600 as long as no duration is known, and
    // the data tip drops the half second.
    engine.time(62.5);
    EXPECT_EQ(bar->currentTime(), 12.5);
    EXPECT_EQ(range(), "0..3600 @12.5");
    EXPECT_EQ(scrub().currentDataTip(), "0:12");

    // The rows build on each other: NaN and 0 leave the total as it was, first the default 3600
    // and later the 4000 received in between.
    const struct {
        double duration;
        double total;
    } durations[] = {{NAN, 3600}, {0, 3600}, {4000, 4000}, {NAN, 4000}, {0, 4000}};
    for (const auto& d : durations) {
        engine.duration(d.duration);
        EXPECT_EQ(bar->totalTime(), d.total) << d.duration;
    }
    // 3790 - 50 = 3740 seconds, which is 1 hour, 2 minutes and 20 seconds.
    engine.time(3790);
    EXPECT_EQ(range(), "0..4000 @3740");
    EXPECT_EQ(scrub().currentDataTip(), "1:02:20");
    EXPECT_TRUE(log.contains("DURATION_CHANGE: "));
    EXPECT_TRUE(log.contains("CURRENT_TIME_CHANGE: 3790"));

    // This state empties the scrub bar alone. The bar's total, current time and origin survive,
    // and the range is rebuilt from them.
    engine.state("uninitialized");
    EXPECT_EQ(range(), "0..0 @0") << "emptied";
    EXPECT_EQ(scrub().loadedRangeEnd(), 0);
    EXPECT_EQ(bar->totalTime(), 4000) << "times stay";
    EXPECT_EQ(bar->currentTime(), 3740);
    engine.state("playing");
    EXPECT_EQ(range(), "0..0 @0") << "other states change nothing";
    // 60 - 50 = 10, still counted from the first origin, and the maximum returns to the kept 4000.
    engine.time(60);
    EXPECT_EQ(range(), "0..4000 @10") << "the next time event sets the range back; the origin stays";
    EXPECT_TRUE(statuses.isEmpty()) << "the player's own states raise nothing";
}

TEST_F(AudioPlayerDisplayTest, SeekingHoldsTheThumbAndTheReleaseSeeksOnce)
{
    const auto player = current();
    auto& engine = *player;
    bar->init();
    // The first time makes 0 the origin, so later times are shown as they come.
    engine.time(0);
    engine.time(100);
    engine.calls.clear();

    // Press and release without a drag: nothing.
    scrub().dispatchEvent(rt::makeEvent<rt::Event>(MediaScruBar::THUMB_PRESS));
    scrub().dispatchEvent(rt::makeEvent<rt::Event>(MediaScruBar::THUMB_RELEASE));
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_EQ(bar->currentTime(), 100);

    scrub().dispatchEvent(rt::makeEvent<rt::Event>(MediaScruBar::THUMB_PRESS));
    // Setting the value and then sending the drag event stands in for the pointer. Two drags are
    // made to show that the release seeks to the last value, 900, and not to 500 as well.
    scrub().setValue(500);
    scrub().dispatchEvent(rt::makeEvent<rt::Event>(MediaScruBar::THUMB_DRAG));
    scrub().setValue(900);
    scrub().dispatchEvent(rt::makeEvent<rt::Event>(MediaScruBar::THUMB_DRAG));
    EXPECT_TRUE(bar->seeking());
    engine.time(101);
    EXPECT_EQ(bar->currentTime(), 101) << "times still count";
    EXPECT_EQ(scrub().value(), 900) << "but the thumb stays under the finger";
    scrub().dispatchEvent(rt::makeEvent<rt::Event>(MediaScruBar::THUMB_RELEASE));
    EXPECT_EQ(engine.calls, QStringList{"seek 900"});
    EXPECT_FALSE(bar->seeking());
    // The bar takes over the new time on release, without waiting for an event from the player.
    EXPECT_EQ(bar->currentTime(), 900);
    scrub().dispatchEvent(rt::makeEvent<rt::Event>(MediaScruBar::THUMB_RELEASE));
    EXPECT_EQ(engine.calls.size(), 1) << "a second release seeks nothing";
}

// The player's calls and the bar's status events are recorded apart, as the two differ: stop
// reaches the player as a pause but is announced as "uninitialized".
TEST_F(AudioPlayerDisplayTest, PlayPauseAndStopGoToTheCurrentPlayerAndRaiseTheirStatus)
{
    const auto player = current();
    auto& engine = *player;
    // Both names are given, to show that programName wins over label.
    const rt::Value programme(rt::PlainObject::create({{"label", "早间新闻"}, {"programName", "城市早班车"}}));
    bar->play(rt::Value("http://radio.example/a"), programme);
    EXPECT_EQ(bar->playStatus(), "playing");
    EXPECT_EQ(engine.calls.last(), "play http://radio.example/a metadata");
    // Title and buttons are brought up to date in the validation pass, so they are read after it.
    bar->validateNow();
    EXPECT_EQ(bar->progrmaTitleDisplay()->text(), "城市早班车");
    EXPECT_FALSE(bar->playBtn()->visible());
    EXPECT_TRUE(bar->pauseBtn()->visible());

    // Without arguments the bar plays its kept source again and hands the player no metadata, yet
    // its own title data stays.
    bar->play();
    EXPECT_EQ(engine.calls.last(), "play http://radio.example/a -") << "the kept source, no metadata";
    EXPECT_EQ(bar->metadata().objectPtr(), programme.objectPtr()) << "the bar keeps its own";

    engine.calls.clear();
    bar->pause();
    bar->stop();
    EXPECT_EQ(bar->playStatus(), "uninitialized");
    EXPECT_EQ(engine.calls, (QStringList{"pause", "pause"})) << "stop pauses the player";
    // One status for each of the four commands; the second play counts although the status was
    // "playing" before it.
    EXPECT_EQ(statuses, (QStringList{"playing", "playing", "paused", "uninitialized"}));

    bar->setPlayStatus("playing");
    bar->setPlayStatus("paused");
    EXPECT_EQ(statuses.size(), 4) << "a status written from outside raises nothing";
    // The status is still "paused" from the line above, so the play button takes the place of the
    // pause button.
    bar->setMetadata(rt::Value(rt::PlainObject::create({{"label", "午间"}})));
    bar->validateNow();
    EXPECT_EQ(bar->progrmaTitleDisplay()->text(), "午间") << "label without a programme name";
    EXPECT_TRUE(bar->playBtn()->visible());
    EXPECT_FALSE(bar->pauseBtn()->visible());
}

// Each player's times are chosen so that the origin in use can be told from the result.
TEST_F(AudioPlayerDisplayTest, InitFollowsTheCurrentPlayerOnceAndMovesWithIt)
{
    const auto first = current();
    bar->init();
    bar->init();
    auto& one = *first;
    one.time(10);
    // 15 - 10 = 5.
    one.time(15);
    EXPECT_EQ(bar->currentTime(), 5) << "subscribed once: every event moves the bar once";

    // Changing the manager's player does not move the bar, which stays on the first until init is
    // called again.
    const auto second = current();
    auto& two = *second;
    two.time(1000);
    EXPECT_EQ(bar->currentTime(), 5) << "not followed before init";
    bar->init();
    // The new player's first time after init is its origin, so 1000 shows as 0 and 1003 as 3.
    two.time(1000);
    EXPECT_EQ(bar->currentTime(), 0) << "a new player takes the origin again";
    two.time(1003);
    EXPECT_EQ(bar->currentTime(), 3);
    // Were the bar still listening to the old player, this would give 99 - 1000 = -901.
    one.time(99);
    EXPECT_EQ(bar->currentTime(), 3) << "the old player no longer moves the bar";

    // A new source starts at 0 on the same player.
    two.time(1010);
    // Playing another source drops the origin 1000, so 7 becomes the new one and 9 shows as 2.
    bar->play(rt::Value("http://radio.example/b"));
    two.time(7);
    EXPECT_EQ(bar->currentTime(), 0);
    two.time(9);
    EXPECT_EQ(bar->currentTime(), 2);
}

TEST_F(AudioPlayerDisplayTest, TheLoadedRangeComesThroughTheVideoDisplaysPlayer)
{
    rt::LogCapture log;
    const auto manager = AudioManager::getInstance();
    manager->setMediaPlayer(rt::Value(rt::make<UiVideoDisplay>()));
    // The manager wraps the video display. The wrapper's mediaPlayer() is the display, whose own
    // mediaPlayer() is the player that knows the bytes loaded.
    const auto inner = manager->uiMediaPlayer()->mediaPlayer()->mediaPlayer();
    auto& engine = engineOf(*inner);
    bar->init();
    // No real range ends at -1, so a value written by the bar shows even if it is 0.
    scrub().setLoadedRangeEnd(-1);
    // Nothing loaded yet: the display's player sends no times, so the wrapper is made to.
    manager->uiMediaPlayer()->dispatchEvent(
        rt::makeEvent<tk::MediaEvent>(tk::MediaEvent::CURRENT_TIME_CHANGE, QString(), 0));
    EXPECT_EQ(scrub().loadedRangeEnd(), inner->duration()) << "cannot load: the duration";
    EXPECT_FALSE(inner->canLoad());
    bar->play(rt::Value("http://tv.example/back.mp4"));
    engine.reportDuration(200);
    // With a total of 0 there is no share to work out, and the end becomes 0 rather than the
    // result of a division by zero.
    engine.reportBytes(0, 0);
    engine.reportTime(1);
    EXPECT_EQ(scrub().loadedRangeEnd(), 0) << "no bytes total";
    // 50 of 100 bytes at a duration of 200 gives 100. Each bytes report is followed by a time, the
    // event on which the bar works the range out.
    engine.reportBytes(50, 100);
    engine.reportTime(2);
    EXPECT_EQ(scrub().loadedRangeEnd(), 100) << "half loaded";
    EXPECT_TRUE(log.contains("scrubBar.loadedRangeEn:100"));
    // Fully loaded would be 200, so an end still at 100 shows that the live flag skips the sum.
    bar->setLive("1");
    engine.reportBytes(100, 100);
    engine.reportTime(3);
    EXPECT_EQ(scrub().loadedRangeEnd(), 100) << "live: not computed";

    const auto player = current();
    // Live is switched off again, so that it is the kind of player, and not the flag, that leaves
    // the range alone.
    bar->setLive("0");
    bar->init();
    player->time(4);
    EXPECT_EQ(scrub().loadedRangeEnd(), 100) << "the streaming player leaves it unchanged";
}

// The numbers are chosen for easy sums: a 214-wide bar with a 14-wide thumb leaves 200 to travel,
// and with a maximum of 100 each unit of value is 2 pixels.
struct ScrubBarTest : uitest::UiTest {
    std::shared_ptr<tk::StageRoot> stage = rt::make<tk::StageRoot>();
    std::shared_ptr<MediaScruBar> bar = rt::make<MediaScruBar>();
    QStringList events;

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(300, 100);
        bar->move(20, 50);
        bar->setWidth(214);
        bar->setMaximum(100);
        stage->addChild(bar);
        for (const QString& type : {MediaScruBar::THUMB_PRESS, MediaScruBar::THUMB_DRAG, MediaScruBar::THUMB_RELEASE})
            bar->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) { events << e->type(); }));
        // Lays the bar out once, so that its skin and thumb have their places before a test reads
        // or presses them.
        tk::LayoutManager::getInstance().validateNow();
    }
    // An unchecked cast that holds as long as the bar is given this skin; another skin here would
    // be undefined behaviour.
    ScrubBarSkin& skin() { return static_cast<ScrubBarSkin&>(*bar->skin()); }
};

TEST_F(ScrubBarTest, TheSkinPlacesItsPartsAndTheThumbFollowsTheValue)
{
    EXPECT_GE(bar->width(), 60);
    EXPECT_EQ(bar->height(), 14) << "the skin's least height";
    EXPECT_EQ(skin().thumb()->x(), 0) << "value 0";
    bar->setValue(50);
    bar->setLoadedRangeEnd(75);
    // The thumb stands at 50 / 100 * 200 = 100. The played area reaches the thumb's centre, 100 +
    // 7 = 107, while the loaded range is a share of the full width: 0.75 * 214 = 160.5.
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(skin().thumb()->x(), 100) << "half of the 200 the 14-wide thumb runs";
    EXPECT_EQ(skin().playedArea()->width(), 107);
    EXPECT_EQ(skin().loadedRangeArea()->width(), 160.5);
    EXPECT_FALSE(skin().dataTip()->visible());
}

TEST_F(ScrubBarTest, DraggingTheThumbMovesTheValueAndTheDataTipFollowsAFrameLater)
{
    // The data tip waits for a frame, so the test drives the time itself instead of sleeping.
    rt::TestClock clock;
    // The thumb's centre at value 0 is stage (27, 57).
    stage->mouseDown(27, 57);
    // 100 pixels of the 200 to travel make half the range, 50.
    stage->mouseMove(127, 57, true);
    EXPECT_EQ(bar->value(), 50);
    // Put in after the move, so that "0:50" below can come just from the later update and not from
    // the move itself.
    bar->setCurrentDataTip("stale");
    clock.advance(40);
    EXPECT_EQ(bar->currentDataTip(), "0:50") << "worked out again a frame after the move";
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_TRUE(skin().dataTip()->visible());
    // Negative, as the tip lies above the bar's top edge.
    EXPECT_EQ(skin().dataTip()->y(), -MediaScruBar::DATA_TIP_OFFSET);
    EXPECT_EQ(skin().dataTip()->labelDisplay()->text(), "0:50");
    // Far beyond the bar's right end at 234, where the value stops at the maximum.
    stage->mouseMove(500, 57, true);
    EXPECT_EQ(bar->value(), 100) << "held within the range";
    stage->mouseUp(500, 57);
    // Back at the start with the button up: a thumb still held would return the value to 0 and add
    // a third drag to the events.
    stage->mouseMove(27, 57, false);
    EXPECT_EQ(bar->value(), 100) << "released: the pointer no longer moves it";
    EXPECT_EQ(events, (QStringList{"thumbPress", "thumbDrag", "thumbDrag", "thumbRelease"}));
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_FALSE(skin().dataTip()->visible());
}

TEST(ScrubBarFormat, WritesSecondsAsMinutesOrHours)
{
    // Fractions are cut, not rounded (9.9 gives "0:09"). Hours appear from 3600 on, and minutes
    // then take two digits: 36061 = 10 * 3600 + 61. NaN and negative times are written as 0.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0:00"},       {9.9, "0:09"},       {61, "1:01"},  {3599, "59:59"},
                 {3600, "1:00:00"}, {36061, "10:01:01"}, {NAN, "0:00"}, {-5, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(tk::MediaScrubBar::formatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(AudioPlayerDisplayTest, LooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // Needed before the thumb is dragged, as the data tip in the picture appears a frame after the
    // move.
    rt::TestClock clock;
    tk::Stage stage(QSizeF(320, 150), 1);
    stage.setBackgroundColor(Qt::white);
    const auto manager = AudioManager::getInstance();
    manager->setMediaPlayer(rt::Value(rt::make<UiVideoDisplay>()));
    auto& engine = engineOf(*manager->uiMediaPlayer()->mediaPlayer()->mediaPlayer());

    auto playing = bar;
    playing->move(10, 45);
    playing->setWidth(300);
    stage.root()->addChild(playing);
    playing->init();
    playing->play(rt::Value("http://tv.example/back.mp4"),
                  rt::Value(rt::PlainObject::create({{"programName", "城市早班车"}})));
    engine.reportDuration(600);
    engine.reportBytes(70, 100);
    // The origin is 10, so the next report shows 160 - 10 = 150 of 600, a quarter of the way. The
    // 70 of 100 bytes put the loaded end at 420.
    engine.reportTime(10);
    engine.reportTime(160);
    tk::LayoutManager::getInstance().validateNow();
    // The thumb held: the data tip shows above it.
    const auto thumb = static_cast<ScrubBarSkin&>(*playing->scrubBar()->skin()).thumb();
    // The middle of the 14-wide thumb in stage coordinates, so that the press lands on it wherever
    // the layout has put it.
    const QPointF centre = thumb->localToGlobal(QPointF(7, 7));
    EXPECT_EQ(playing->scrubBar()->value(), 150);
    EXPECT_NEAR(thumb->x(), (playing->scrubBar()->width() - 14) / 4, 0.5) << playing->scrubBar()->width();
    stage.root()->mouseDown(centre.x(), centre.y());
    // A single pixel is enough to start the drag and bring up the tip, while the thumb hardly
    // leaves its quarter.
    stage.root()->mouseMove(centre.x() + 1, centre.y(), true);
    clock.advance(40);
    tk::LayoutManager::getInstance().validateNow();

    // This bar gets no init and so follows no player: its look comes from the metadata and status
    // set by hand. The title falls back to the label, and the play button shows.
    auto paused = rt::make<AudioPlayerDisplay>();
    paused->move(10, 100);
    paused->setWidth(300);
    stage.root()->addChild(paused);
    paused->setMetadata(rt::Value(rt::PlainObject::create({{"label", "午间新闻"}})));
    paused->setPlayStatus("paused");
    tk::LayoutManager::getInstance().validateNow();
    // Both bars are in one image, the playing one with its tip above and the paused one below, so
    // a change to either look needs a new golden image.
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("audio_player_bar"));
}

} // namespace
