// The video displays, the audio manager's current player and the WAV clip
// player, each as a table of cases on the scripted engine and fake channels.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/UiMediaDisplay.h"
#include "os/ui/control/audio/UiVideoDisplay.h"
#include "os/ui/media/MediaPlayer.h"
#include "os/ui/media/SoundPlayManager.h"
#include "os/ui/media/VideoDisplay.h"
#include "rt/log/LogCapture.h"
#include "tk/media/FakeSoundChannel.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/ScriptedMediaEngine.h"
#include "tk/media/SoundChannelFactory.h"
#include "tk/media/StreamingURLResource.h"
#include "tk/media/WavBytes.h"

using os::ui::control::audio::AudioManager;
using os::ui::control::audio::UiMediaDisplay;
using os::ui::control::audio::UiVideoDisplay;
using os::ui::media::SoundPlayManager;
using os::ui::media::VideoDisplay;

namespace {

// Drives the video displays, the audio manager and the clip player without real media, and
// compares the resulting events, engine calls and log lines with exact lists. The display cases
// reach the scripted engine through engineOf(), feed it state, time and byte reports, and read the
// values back from the wrapper. The clip cases get fake channels from a maker that SetUp()
// installs and TearDown() takes out again. The clip player comes from getInstance(), so a clip
// left by one table row would still be current in the next; the loop stops it first.
tk::ScriptedMediaEngine& engineOf(tk::VideoDisplay& display)
{
    return dynamic_cast<tk::ScriptedMediaEngine&>(*display.videoPlayer()->engine());
}

using DisplaysTest = uitest::UiTest;

TEST_F(DisplaysTest, VideoDisplayPassesItsTypesThroughToTheSource)
{
    auto display = rt::make<VideoDisplay>();
    // Both event kinds go into one list, so the final comparison also fixes their order: a new
    // source shows up as sourceChanged, a changed setting as propertyChange with its name.
    uitest::EventLog events(*display, {"sourceChanged", "propertyChange"});
    display->setMimeType("video/mp4");
    display->setUri(rt::Value("http://tv.example/a b.mp4"));
    const auto first = display->source().as<tk::StreamingURLResource>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->url(), "http://tv.example/a%20b.mp4");
    EXPECT_EQ(first->streamType(), "liveOrRecorded");
    EXPECT_EQ(first->mimeType(), "video/mp4");
    EXPECT_EQ(display->streamType(), "liveOrRecorded");
    // With a source present the setter reaches into the resource already handed out, so the
    // pointer taken earlier sees the new value without being read again.
    display->setStreamType("recorded");
    EXPECT_EQ(first->streamType(), "recorded") << "written into the source";
    display->setMediaType("audio");
    EXPECT_EQ(first->mediaType(), "audio");

    // The new resource starts from the display's stored stream type. That is still liveOrRecorded,
    // because "recorded" went only into the previous resource.
    display->setSource(rt::Value("http://tv.example/b"));
    EXPECT_EQ(display->source().as<tk::StreamingURLResource>()->streamType(), "liveOrRecorded")
        << "a write into the source leaves the stored stream type";
    EXPECT_EQ(display->uri().objectPtr(), display->source().objectPtr());
    // With no source to write into, the stream type is kept by the display itself, and the source
    // set next does not reset it.
    display->setSource(rt::Value::null());
    display->setStreamType("live");
    display->setSource(rt::Value("http://tv.example/c"));
    EXPECT_EQ(display->streamType(), "live");
    display->setBufferTime(2);
    EXPECT_EQ(display->videoPlayer()->bufferTime(), 2);
    EXPECT_EQ(events.lines, (QStringList{"propertyChange:mimeType", "sourceChanged", "propertyChange:streamType",
                                         "propertyChange:mediaType", "sourceChanged", "sourceChanged",
                                         "propertyChange:streamType", "sourceChanged", "propertyChange:bufferTime"}));
}

TEST_F(DisplaysTest, UiMediaDisplayCases)
{
    // play() without arguments clears source and metadata; the display gets none.
    {
        auto player = rt::make<UiMediaDisplay>();
        player->play(rt::Value("http://h/a"), rt::Value("m"));
        EXPECT_EQ(player->mediaPlayer()->source().toString(), "http://h/a");
        // The arguments default to nothing, and that counts as a new source rather than as a
        // request to resume: the address and metadata from the first call are gone afterwards.
        player->play();
        EXPECT_TRUE(player->source().isNull());
        EXPECT_TRUE(player->metadata().isNull());
        EXPECT_TRUE(player->mediaPlayer()->source().isNull());
    }
    // pause() on paused media does nothing.
    {
        auto player = rt::make<UiMediaDisplay>();
        player->play(rt::Value("http://h/a"));
        auto& engine = engineOf(*player->mediaPlayer());
        engine.reportState("paused");
        // play() has already left calls in the engine's record; emptying it lets the next check
        // see only what pause() adds.
        engine.clearCalls();
        player->pause();
        EXPECT_TRUE(engine.calls().isEmpty());
        // The counterpart to the paused case: once the engine reports playing, the same call goes
        // through exactly once.
        engine.reportState("playing");
        player->pause();
        EXPECT_EQ(engine.calls(), QStringList{"pause"});
    }
    // Four events come again from the wrapper, values stored first; none after dispose().
    {
        auto player = rt::make<UiMediaDisplay>();
        EXPECT_EQ(player->mediaPlayer(), player->mediaPlayer()) << "one display, made on first read";
        QStringList seen;
        for (const QString& type : {tk::MediaEvent::MEDIA_PLAYER_STATE_CHANGE, tk::MediaEvent::CURRENT_TIME_CHANGE,
                                    tk::MediaEvent::DURATION_CHANGE, tk::MediaEvent::BYTES_LOADED_CHANGE})
            player->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) {
                                         EXPECT_EQ(e->target().get(), player.get());
                                         // The listener reads the wrapper while the event is being
                                         // delivered, so a value stored after sending would show
                                         // here as the old one. Time and duration are added into
                                         // one number: 0, then 3, then 3 + 10 = 13, and 13 again
                                         // because bytes change neither.
                                         seen << e->type() + u' ' + player->state() + u' ' +
                                                     rt::numberToString(player->currentTime() + player->duration());
                                     }));
        player->play(rt::Value("http://h/a"));
        auto& engine = engineOf(*player->mediaPlayer());
        engine.reportState("playing");
        engine.reportTime(3);
        engine.reportDuration(10);
        engine.reportBytes(5, 10);
        EXPECT_EQ(seen, (QStringList{"mediaPlayerStateChange playing 0", "currentTimeChange playing 3",
                                     "durationChange playing 13", "bytesLoadedChange playing 13"}));
        engine.reportSeekable(true);
        EXPECT_TRUE(player->isSeekable());
        EXPECT_TRUE(player->isPlaying());
        player->dispose();
        EXPECT_EQ(engine.calls().last(), "stop");
        // The wrapper must have let go of the display by now; a report that still got through
        // would make a fifth entry.
        engine.reportState("ready");
        EXPECT_EQ(seen.size(), 4);
    }
    // A failing stop is logged, never raised.
    {
        rt::LogCapture log;
        auto player = rt::make<UiMediaDisplay>();
        engineOf(*player->mediaPlayer()).setStopFailure("gone");
        EXPECT_NO_THROW(player->stop());
        EXPECT_TRUE(log.contains("MediaPlayer.stop: Error: gone"));
    }
}

TEST_F(DisplaysTest, AudioManagerCurrentPlayer)
{
    const auto manager = AudioManager::getInstance();
    auto first = rt::make<UiVideoDisplay>();
    auto second = rt::make<UiVideoDisplay>();
    auto streaming = rt::make<os::ui::media::MediaPlayer>();

    // A UiVideoDisplay does not become the current player itself. The manager puts its wrapper
    // over it and hands that out from both getters.
    manager->setMediaPlayer(rt::Value(first));
    const auto wrapper = manager->uiMediaPlayer();
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(manager->mediaPlayer(), wrapper);
    EXPECT_EQ(wrapper->mediaPlayer(), first);
    manager->setMediaPlayer(rt::Value(first));
    // A different display does not replace the one inside the wrapper, so both the wrapper and its
    // display stay as the first call made them.
    manager->setMediaPlayer(rt::Value(second));
    EXPECT_EQ(manager->uiMediaPlayer(), wrapper) << "one wrapper for life";
    EXPECT_EQ(wrapper->mediaPlayer(), first) << "still over the first display";

    // A streaming player needs no wrapper: it becomes the current player as it is and is also kept
    // as the external one.
    manager->setMediaPlayer(rt::Value(streaming));
    EXPECT_EQ(manager->mediaPlayer(), streaming);
    EXPECT_EQ(manager->externalMediaPlayer().objectPtr(), streaming.get());
    // Going back to a display makes the wrapper current again but does not forget the external
    // player.
    manager->setMediaPlayer(rt::Value(first));
    EXPECT_EQ(manager->mediaPlayer(), wrapper);
    EXPECT_EQ(manager->externalMediaPlayer().objectPtr(), streaming.get());

    manager->setMediaPlayer(rt::Value::null());
    EXPECT_FALSE(manager->mediaPlayer());
    // Read by name, an absent player has to come out as a null value, not as a value holding an
    // empty pointer.
    EXPECT_EQ(manager->readProperty("mediaPlayer").isNull(), true);
}

struct SoundPlayManagerTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // Each sound the manager starts gets a fake that is also kept in channels, in order of
        // creation, so a case can end a clip by hand.
        tk::SoundChannelFactory::setMaker([this](const tk::Sound& sound) {
            channels.push_back(rt::make<tk::FakeSoundChannel>(sound));
            return channels.back();
        });
        manager->addEventListener(SoundPlayManager::PLAY_COMPLETE, rt::Listener::function([this](const rt::EventPtr&) {
                                      // The manager is asked for its channel during the event.
                                      // That tells a clip that ended by itself (1, still held)
                                      // from one that was stopped (0, already let go).
                                      log << QStringLiteral("playComplete(current %1)").arg(manager->channel() ? 1 : 0);
                                  }));
    }
    void TearDown() override
    {
        // The maker captures this fixture, so it must not outlive it; a later clip would otherwise
        // write into a destroyed vector.
        tk::SoundChannelFactory::setMaker({});
        UiTest::TearDown();
    }
    bool play(int frames = 4)
    {
        // The result is logged after play() returns, so a playComplete caused by replacing an
        // older clip stands before the "play 1" of the new one.
        const bool played = manager->play(wavtest::Wav{1, 1, 44100, 16, wavtest::ramp(frames, 1, 16)}.bytes());
        log << QStringLiteral("play %1").arg(played);
        return played;
    }

    std::shared_ptr<SoundPlayManager> manager = SoundPlayManager::getInstance();
    std::vector<tk::FakeSoundChannelPtr> channels;
    QStringList log;
};

TEST_F(SoundPlayManagerTest, PlayCompleteCases)
{
    const struct {
        const char* name;
        std::function<void(SoundPlayManagerTest&)> steps;
        QStringList log;
    } cases[] = {
        {"stop without a clip", [](SoundPlayManagerTest& t) { t.manager->stop(); }, {}},
        {"two stops",
         [](SoundPlayManagerTest& t) {
             t.play();
             t.manager->stop();
             // The first stop already let the channel go, so this one has nothing to end and sends
             // no second playComplete.
             t.manager->stop();
         },
         {"play 1", "playComplete(current 0)"}},
        {"a clip that ends, then stop",
         [](SoundPlayManagerTest& t) {
             t.play();
             // A clip that ends by itself sends playComplete but stays current, which is why the
             // stop after it sends another one.
             t.channels.back()->finish();
             t.manager->stop();
         },
         {"play 1", "playComplete(current 1)", "playComplete(current 0)"}},
        {"a second clip while the first plays",
         [](SoundPlayManagerTest& t) {
             t.play(4);
             t.play(8);
             // The first channel was replaced by the second clip, so its late end must not be
             // reported as the end of the clip now current.
             t.channels.front()->finish();
         },
         {"play 1", "playComplete(current 0)", "play 1"}},
        {"rejected bytes",
         [](SoundPlayManagerTest& t) {
             t.play();
             // The running clip is stopped before the bytes are accepted, so even a refused clip
             // ends the old one: playComplete comes first, then "play 0".
             t.log << QStringLiteral("play %1").arg(t.manager->play(QByteArray("RIFF junk")));
         },
         {"play 1", "playComplete(current 0)", "play 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::LogCapture capture;
        // The order matters: stopping may itself send playComplete for the previous row's clip,
        // and the clearing below removes that line before the steps run.
        manager->stop();
        log.clear();
        channels.clear();
        c.steps(*this);
        EXPECT_EQ(log, c.log);
        if (QString::fromLatin1(c.name) == "rejected bytes") {
            EXPECT_FALSE(manager->channel());
            EXPECT_TRUE(capture.contains("clip not played: not a RIFF WAVE file"));
        }
    }
    // The first clip's channel was stopped and the second holds the second sound.
    channels.clear();
    play(4);
    play(8);
    EXPECT_TRUE(channels[0]->stopped());
    EXPECT_EQ(channels[1]->sound().frameCount(), 8);
    EXPECT_EQ(manager->channel(), channels[1]);
}

} // namespace
