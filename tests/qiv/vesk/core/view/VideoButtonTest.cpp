/*
 * Drives a sound button through loading, playing, stopping and failing, with clips served by a
 * local test server and fake channels in place of real sound output. A click starts a load, the
 * loaded clip is turned into a channel by the maker installed in SetUp, and the test ends that
 * channel by hand with finish(). The channels vector therefore records each play in the order it
 * began, and its size tells whether a click led to one. Loads are answered through the event loop,
 * so a test waits for them, while a state change after a click is checked at once.
 */
#include "qiv/vesk/core/view/VideoButton.h"

#include "devserver/EventLoopWait.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/ClipServerSupport.h"
#include "qiv/vesk/VeskClasses.h"
#include "tk/events/MouseEvent.h"
#include "tk/media/FakeSoundChannel.h"
#include "tk/media/SoundChannelFactory.h"

#include <vector>

namespace {

using qiv::vesk::core::view::VideoButton;

struct VideoButtonTest : uitest::UiTest {
    uitest::ClipServer clips;
    std::vector<tk::FakeSoundChannelPtr> channels;

    void SetUp() override
    {
        UiTest::SetUp();
        qiv::vesk::registerVeskClasses();
        // The maker captures the fixture, so TearDown has to replace it before the fixture goes.
        // Otherwise a later test could push into a destroyed vector.
        tk::SoundChannelFactory::setMaker([this](const tk::Sound& sound) {
            channels.push_back(rt::make<tk::FakeSoundChannel>(sound));
            return channels.back();
        });
        // The first number is the length of the whole file, including 44 bytes of WAV header. A
        // channel thus gets 100 - 44 = 56 bytes from /a.wav and 120 - 44 = 76 from /b.wav.
        clips.files["/a.wav"] = uitest::clip(100, 1);
        clips.files["/b.wav"] = uitest::clip(120, 2);
        // The server does answer this address, so the failure comes from reading the content and
        // not from the request.
        clips.files["/not.wav"] = "no sound here";
    }
    void TearDown() override
    {
        tk::SoundChannelFactory::setMaker({});
        UiTest::TearDown();
    }
    std::shared_ptr<VideoButton> button(const QByteArray& path)
    {
        auto b = rt::make<VideoButton>();
        b->setSoundURL(clips.base() + QString::fromLatin1(path));
        b->initialize();
        return b;
    }
    static void click(VideoButton& b) { b.dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK)); }
    QString icon(const VideoButton& b) const { return b.getStyle(QStringLiteral("icon")).toString(); }
};

TEST_F(VideoButtonTest, APlayLoadsOnceEndsInNorAndAReplayStartsAgainOnANewChannel)
{
    const auto b = button("/a.wav");
    EXPECT_EQ(b->state(), VideoButton::NOR);
    EXPECT_EQ(icon(*b), VideoButton::NOR_ICON);
    EXPECT_EQ(b->width(), 48);
    EXPECT_EQ(b->height(), 48);

    click(*b);
    EXPECT_EQ(b->state(), VideoButton::STOP);
    EXPECT_EQ(icon(*b), VideoButton::STOP_ICON);
    // The state is already STOP while the clip is loading; the channel appears once the server has
    // answered.
    ASSERT_TRUE(devservertest::waitUntil([&] { return channels.size() == 1; }));
    EXPECT_EQ(channels[0]->sound().data().size(), 100 - 44);
    channels[0]->finish();
    EXPECT_EQ(b->state(), VideoButton::NOR);
    EXPECT_EQ(icon(*b), VideoButton::NOR_ICON);

    click(*b);
    // There is no wait here: the second channel must exist as soon as click() returns, which a new
    // request could not manage.
    ASSERT_EQ(channels.size(), 2u) << "a replay plays at once, from the loaded clip";
    EXPECT_NE(channels[1], channels[0]);
    EXPECT_EQ(channels[1]->sound().data(), channels[0]->sound().data());
    EXPECT_EQ(clips.count("/a.wav"), 1);

    // Stop: the channel stops and its end no longer matters.
    click(*b);
    EXPECT_EQ(b->state(), VideoButton::NOR);
    EXPECT_TRUE(channels[1]->stopped());
    EXPECT_FALSE(b->channel());

    // Another address loads the new clip.
    b->setSoundURL(clips.base() + QStringLiteral("/b.wav"));
    click(*b);
    ASSERT_TRUE(devservertest::waitUntil([&] { return channels.size() == 3; }));
    EXPECT_EQ(channels[2]->sound().data().size(), 120 - 44);
    EXPECT_EQ(clips.count("/b.wav"), 1);
}

TEST_F(VideoButtonTest, TwoButtonsPlayAtOnceAndAStopDuringTheLoadPlaysNothing)
{
    const auto first = button("/a.wav");
    const auto second = button("/b.wav");
    click(*first);
    click(*second);
    // The two loads may finish in either order, so channels[0] need not belong to the first
    // button. That is why the end of a play is sent to whichever channel first->channel() names.
    ASSERT_TRUE(devservertest::waitUntil([&] { return channels.size() == 2; }));
    EXPECT_EQ(first->state(), VideoButton::STOP);
    EXPECT_EQ(second->state(), VideoButton::STOP);
    EXPECT_FALSE(channels[0]->stopped());
    EXPECT_FALSE(channels[1]->stopped());
    // The end of one leaves the other playing.
    first->channel() == channels[0] ? channels[0]->finish() : channels[1]->finish();
    EXPECT_EQ(first->state(), VideoButton::NOR);
    EXPECT_EQ(second->state(), VideoButton::STOP);

    const auto third = button("/a.wav");
    click(*third);
    // The second click comes before the event loop has run again, so the load cannot have been
    // answered yet.
    click(*third);
    EXPECT_EQ(third->state(), VideoButton::NOR);
    // Whatever the server still answers starts no play.
    devservertest::settle();
    // The two channels are those of the first and second button; a third would mean that the
    // cancelled load still played.
    EXPECT_EQ(channels.size(), 2u);
}

// A clip that cannot be had, or is no sound, gives "nor" at once and no play.
TEST_F(VideoButtonTest, AClipThatCannotBeLoadedGivesNor)
{
    // One address is unknown to the server and the other returns text, so both a failed request
    // and unusable content are covered.
    for (const QByteArray path : {"/missing.wav", "/not.wav"}) {
        SCOPED_TRACE(path.toStdString());
        const auto b = button(path);
        click(*b);
        EXPECT_EQ(b->state(), VideoButton::STOP);
        // The click has set STOP, so the return to NOR can only come from the failed load, as no
        // channel was made that could end.
        ASSERT_TRUE(devservertest::waitUntil([&] { return b->state() == VideoButton::NOR; }));
        EXPECT_EQ(icon(*b), VideoButton::NOR_ICON);
        EXPECT_TRUE(channels.empty());
    }
}

} // namespace
