/*
 * Drives a media player against a scripted engine, which records the calls it receives and reports
 * states, times and sizes when a test tells it to. Data runs both ways: a media element set on the
 * player turns into engine calls, and the engine's reports turn into the player's events and
 * properties. Further tests cover how the factory and the loader treat a resource, the error for a
 * stream that no transport can carry, and a video display that passes its source to its own
 * player.
 */
#include "tk/media/MediaPlayer.h"

#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/media/DynamicStreamingResource.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/MediaFactory.h"
#include "tk/media/NetLoader.h"
#include "tk/media/ScriptedMediaEngine.h"
#include "tk/media/StreamingURLResource.h"
#include "tk/media/VideoDisplay.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

struct Played {
    // Declared before the player, whose initialiser takes it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<ScriptedMediaEngine> engine = std::make_shared<ScriptedMediaEngine>();
    MediaPlayerPtr player = rt::make<MediaPlayer>(engine);
    QStringList events;

    // The listeners capture this, so a Played must stay where it was built; in a copy they would
    // still write to the first object's list.
    Played()
    {
        for (const QString& type : {MediaEvent::MEDIA_PLAYER_STATE_CHANGE, MediaEvent::CURRENT_TIME_CHANGE,
                                    MediaEvent::DURATION_CHANGE, MediaEvent::BYTES_LOADED_CHANGE})
            player->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                         const auto& m = static_cast<const MediaEvent&>(*e);
                                         // State and time run together: "loading0/0" is state
                                         // loading, time 0, bytes 0. The other event types carry
                                         // an empty state, and a duration change puts the new
                                         // duration in the time, as in "durationChange 61.5/0".
                                         events << e->type() + u' ' + m.state() + rt::numberToString(m.time()) + u'/' +
                                                       rt::numberToString(m.bytes());
                                     }));
    }
    static MediaElementPtr element(const QString& url, const QString& kind = MediaResource::AUDIO)
    {
        // The media type has to be set before the factory sees the resource, because the factory
        // picks its entry by it.
        return MediaFactory::standard()->createMediaElement([&] {
            auto resource = rt::make<URLResource>(url);
            resource->setMediaType(kind);
            return resource;
        }());
    }
};

TEST(MediaPlayerTest, LoadsAndPlaysTheMediaAndReportsWhatTheEngineSays)
{
    Played p;
    EXPECT_EQ(p.player->state(), MediaPlayer::UNINITIALIZED);
    EXPECT_FALSE(p.player->canLoad());
    p.player->setMedia(Played::element("http://radio.example/live.mp3"));
    // Setting the media both loads it and asks for play, before the engine has reported anything.
    EXPECT_EQ(p.engine->calls(), (QStringList{"load http://radio.example/live.mp3 audio", "play"}));
    EXPECT_FALSE(p.player->canSeek()) << "nothing is loaded yet";

    p.engine->reportState(MediaPlayer::LOADING);
    p.engine->reportSeekable(true);
    p.engine->reportState(MediaPlayer::PLAYING);
    // The same state reported twice raises one event: the list below holds a single playing line.
    p.engine->reportState(MediaPlayer::PLAYING);
    p.engine->reportDuration(61.5);
    p.engine->reportTime(2);
    p.engine->reportBytes(40, 100);
    EXPECT_EQ(p.events, (QStringList{"mediaPlayerStateChange loading0/0", "mediaPlayerStateChange playing0/0",
                                     "durationChange 61.5/0", "currentTimeChange 2/0", "bytesLoadedChange 0/40"}));
    EXPECT_TRUE(p.player->playing());
    EXPECT_TRUE(p.player->canSeek());
    p.player->seek(30);
    p.player->pause();
    p.engine->reportState(MediaPlayer::PAUSED);
    EXPECT_TRUE(p.player->paused());
    // mid(2) leaves out the load and the play that setMedia caused.
    EXPECT_EQ(p.engine->calls().mid(2), (QStringList{"seek 30", "pause"}));
    EXPECT_EQ(p.player->bytesTotal(), 100);
}

TEST(MediaPlayerTest, AStreamWithoutATransportEndsInPlaybackErrorOnTheNextTurn)
{
    // Holds the deferred failure back until runPending, so that the state can be checked before
    // and after it.
    rt::TestClock clock;
    rt::LogCapture log;
    Played p;
    const auto element = Played::element("rtmp://live.example/app/channel1");
    ASSERT_TRUE(element) << "the loader accepts streaming-server addresses";
    p.player->setMedia(element);
    EXPECT_EQ(p.player->state(), MediaPlayer::UNINITIALIZED);
    clock.runPending();
    EXPECT_EQ(p.player->state(), MediaPlayer::PLAYBACK_ERROR);
    EXPECT_TRUE(log.contains("no transport for rtmp streams is built in: rtmp://live.example/app/channel1"));
    EXPECT_FALSE(p.engine->calls().contains("play"));
}

TEST(MediaPlayerTest, TheFactoryPicksTheEntryOfTheResourcesMediaType)
{
    const auto factory = MediaFactory::standard();
    // The address is the same in each row, so the media type alone decides the outcome; an empty
    // type ends up as video.
    for (const auto& [type, kind] :
         std::vector<std::pair<QString, QString>>{{MediaResource::AUDIO, MediaResource::AUDIO},
                                                  {MediaResource::VIDEO, MediaResource::VIDEO},
                                                  {"", "video"}}) {
        auto resource = rt::make<StreamingURLResource>("https://tv.example/a.m3u8");
        resource->setMediaType(type);
        EXPECT_EQ(factory->createMediaElement(resource)->kind(), kind) << type.toStdString();
    }
    EXPECT_FALSE(factory->createMediaElement(rt::make<URLResource>("ftp://x/a"))) << "no entry takes it";
    // The host ends in a slash and the first stream begins with one, yet the address keeps a
    // single slash. Of the two streams the first in the list is taken.
    const auto dynamic = rt::make<DynamicStreamingResource>(rt::Value("http://h/vod/"), QStringList{"/a_800", "a_400"});
    EXPECT_EQ(NetLoader::addressOf(dynamic), "http://h/vod/a_800");
}

TEST(MediaPlayerTest, TheVideoDisplayPlaysEachNewSourceAndShowsItsPictures)
{
    auto display = rt::make<VideoDisplay>();
    auto* engine = dynamic_cast<ScriptedMediaEngine*>(display->videoPlayer()->engine().get());
    ASSERT_TRUE(engine) << "without a real engine players get the scripted one";
    int changes = 0;
    display->addEventListener(VideoDisplay::SOURCE_CHANGED,
                              rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    display->setSource(rt::Value("http://tv.example/news.mp4"));
    // The same address again is no change: it raises no second event and adds no second load to
    // the calls below.
    display->setSource(rt::Value("http://tv.example/news.mp4"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine->calls(), (QStringList{"load http://tv.example/news.mp4 video", "play"}));
    QImage frame(4, 2, QImage::Format_RGB32);
    frame.fill(Qt::red);
    engine->reportFrame(frame);
    ASSERT_EQ(display->videoContainer()->mediaElements().size(), 1u);
    EXPECT_EQ(display->videoContainer()->mediaElements().front()->frame(), frame);
    // A null source also takes the element out of the container, so the last picture does not stay
    // up.
    display->setSource(rt::Value::null());
    EXPECT_TRUE(display->videoContainer()->mediaElements().empty());
    EXPECT_EQ(engine->calls().last(), "unload");
}

} // namespace
