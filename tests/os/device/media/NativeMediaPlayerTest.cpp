/*
 * Follows the player from its own methods to the calls it makes on the native media context, over
 * a recording delegate on Android. The player keeps its own state, raises a status event when that
 * changes and a time event for each second played; questions such as the duration go straight to
 * the native side. A native "play" that answers false leaves the player stopped, so the fixture
 * sets the answer to true before a test plays.
 */
#include "os/device/media/NativeMediaPlayer.h"

#include "../extension/ExtensionTestSupport.h"
#include "os/device/extension/media/MediaPlayerContext.h"
#include "os/kernel/event/ActionEvent.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"

namespace {

using extensiontest::RecordingDelegate;
using os::device::extension::media::MediaPlayerContext;
using os::device::media::NativeMediaPlayer;

struct NativeMediaPlayerTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("android"));
        loadContext();
        extensiontest::useRecordingDelegates({QStringLiteral("os.device.extension.android")});
        // Called for its effect: making the context makes the delegate that last() returns on the
        // next line. The first recorded call belongs to this start.
        MediaPlayerContext::instance();
        native = RecordingDelegate::last();
        ASSERT_TRUE(native);
        native->answer(QStringLiteral("play"), rt::Value(true));
        player = rt::make<NativeMediaPlayer>();
        for (const QString& type : {NativeMediaPlayer::PLAYER_STATUS_CHANGED, NativeMediaPlayer::PLAY_TIMER_CHANGED})
            player->addEventListener(
                type, rt::Listener::function([this](const rt::EventPtr& e) {
                    // Status and time events land in one list, so the tests also check how they
                    // are interleaved.
                    heard << e->type() + u' ' +
                                 std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().toString();
                }));
    }
    // The native calls since the context's start.
    QStringList calls() const { return native->calls.mid(1); }

    // Only borrowed. The tests set its answers and clear its calls while the context goes on using
    // it.
    RecordingDelegate* native = nullptr;
    std::shared_ptr<NativeMediaPlayer> player;
    QStringList heard;
};

TEST_F(NativeMediaPlayerTest, PlaysAndStopsThroughTheNativeContext)
{
    EXPECT_EQ(player->state(), "stopped");
    EXPECT_EQ(player->streamType(), "live");
    EXPECT_EQ(player->mediaType(), "video");
    // Stopping while stopped and playing without a source both do nothing, with no native call and
    // no event.
    player->stop();
    player->play();
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(heard.isEmpty());

    player->play(rt::Value(QStringLiteral("http://h/live.m3u8")), rt::Value(QStringLiteral("meta")));
    EXPECT_EQ(player->state(), "playing");
    EXPECT_EQ(player->metadata().toString(), "meta");
    player->stop();
    // The address goes over in a call of its own before play(), which takes no arguments.
    EXPECT_EQ(calls(), (QStringList{"setUrl(http://h/live.m3u8)", "play()", "stop()"}));
    EXPECT_EQ(heard, (QStringList{"playerStatusChanged playing", "playerStatusChanged stopped"}));
    EXPECT_EQ(player->state(), "stopped");

    // After a pause a stop does nothing; pause works from "stopped" too.
    native->calls.clear();
    heard.clear();
    player->pause();
    player->stop();
    // The list was cleared together with its start entry, so it is read directly; calls() would
    // cut off the first real call.
    EXPECT_EQ(native->calls, QStringList{"pause()"});
    EXPECT_EQ(heard, QStringList{"playerStatusChanged paused"});
    EXPECT_EQ(player->state(), "paused");
}

TEST_F(NativeMediaPlayerTest, CountsPlaySecondsAndStartsAgainFromOneAfterStop)
{
    rt::TestClock clock;
    player->play(rt::Value(QStringLiteral("http://h/a")));
    // Removes the "playing" event, so that only the time events are compared.
    heard.clear();
    clock.advance(3000);
    // One event per full second: 3000 ms give 1, 2 and 3.
    EXPECT_EQ(heard, (QStringList{"playerTimeChanged 1", "playerTimeChanged 2", "playerTimeChanged 3"}));

    // A pause goes on counting; a play while counting does not restart it.
    heard.clear();
    player->pause();
    // The count stands at 3, and the second spent in pause still brings it to 4.
    clock.advance(1000);
    player->play();
    clock.advance(1000);
    EXPECT_EQ(heard, (QStringList{"playerStatusChanged paused", "playerTimeChanged 4", "playerStatusChanged playing",
                                  "playerTimeChanged 5"}));

    player->stop();
    clock.advance(2000);
    // Drops the stop event and whatever came during the two seconds after it.
    heard.clear();
    // Without an argument the earlier source is played again. The count begins at 1, not at 6,
    // because the stop has reset it.
    player->play();
    clock.advance(1000);
    EXPECT_EQ(heard, (QStringList{"playerStatusChanged playing", "playerTimeChanged 1"}));
}

TEST_F(NativeMediaPlayerTest, SourceRuleAndTheContextsAnswers)
{
    // A JSON text is a Variant: its value for this device becomes the source.
    player->setSource(rt::Value(
        QStringLiteral("{\"variable\":\"${os}\",\"android\":\"http://h/android\",\"ios\":\"http://h/ios\"}")));
    // The variable "${os}" selects the entry named after the system, and the fixture runs on
    // Android. The plain address below is kept as it is.
    EXPECT_EQ(player->source().toString(), "http://h/android");
    player->setSource(rt::Value(QStringLiteral("rtmp://h/plain")));
    EXPECT_EQ(player->source().toString(), "rtmp://h/plain");
    player->play();
    // The last native call was play(), and the address had gone ahead with setUrl.
    EXPECT_EQ(native->lastArgs.size(), 0u);
    EXPECT_TRUE(calls().contains("setUrl(rtmp://h/plain)"));

    native->calls.clear();
    native->answer(QStringLiteral("isPlaying"), rt::Value(true));
    native->answer(QStringLiteral("getPlaybackTime"), rt::Value(12.5));
    native->answer(QStringLiteral("getDuration"), rt::Value(60));
    native->answer(QStringLiteral("getState"), rt::Value(2));
    EXPECT_TRUE(player->isPlaying());
    // No answer was set for isSeekable, and the player reports that as false.
    EXPECT_FALSE(player->isSeekable());
    EXPECT_EQ(player->currentTime(), 12.5);
    EXPECT_EQ(player->duration(), 60);
    EXPECT_EQ(player->getState(), 2);
    player->setCurrentTime(30);
    player->setDuration(99);
    player->seek(10);
    player->show();
    player->hide();
    // The new time goes over as setPlaybackTime, while setDuration(99) and seek(10) leave no
    // native call.
    EXPECT_EQ(native->calls, (QStringList{"isPlaying()", "isSeekable()", "getPlaybackTime()", "getDuration()",
                                          "getState()", "setPlaybackTime(30)", "show()", "hide()"}));
}

TEST_F(NativeMediaPlayerTest, ARefusedStartStaysStoppedAndWarns)
{
    native->answer(QStringLiteral("play"), rt::Value(false));
    rt::TestClock clock;
    const rt::LogCapture logs;
    player->play(rt::Value(QStringLiteral("http://h/refused")));
    // Two seconds pass without a time event, so a refused start does not set the count going
    // either.
    clock.advance(2000);
    EXPECT_EQ(player->state(), "stopped");
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(logs.contains(QStringLiteral("did not start")));
}

} // namespace
