// The streaming player on the scripted engine: prepared addresses, the
// source rules, play/pause/stop, the events it sends again, and the stream
// length its loader asks of a streaming server.

#include "os/ui/media/MediaPlayer.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/net/PeerTransportDouble.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/media/MediaPlayerNetLoader.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/media/DynamicStreamingResource.h"
#include "tk/media/MediaContainer.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/MediaFactory.h"
#include "tk/media/MediaPlayer.h"
#include "tk/media/ScriptedMediaEngine.h"
#include "tk/media/StreamingURLResource.h"

using os::kernel::core::Core;
using os::ui::media::MediaPlayer;
using os::ui::media::MediaPlayerNetLoader;

namespace {

// Checks the streaming player from the address it is given to the calls its engine receives. Text
// sources are prepared for the device's os and turned into resources, the toolkit player loads and
// plays them, and the scripted engine's reports come back as events of the outer player. The later
// tests cover the visual's container, the loader that asks a server for the stream length, and the
// factory that shares this loader. The os comes from the global Core context, which SetUp() puts
// to android, so a test for another device must call setOs() before it gives an address.
struct MediaPlayerTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        setOs("android");
    }
    // Replaces the whole context with one that holds just the os name, so anything put there
    // earlier is gone.
    static void setOs(const QString& os) { Core::setContext(rt::PlainObject::create({{"os", os}})); }
    static tk::ScriptedMediaEngine& engineOf(MediaPlayer& player)
    {
        // The cast is to a reference, so an engine of another kind throws std::bad_cast here
        // instead of giving a null pointer.
        return dynamic_cast<tk::ScriptedMediaEngine&>(*player.mediaPlayer()->engine());
    }
    static QString urlOf(const rt::Value& source)
    {
        const auto resource = source.as<tk::URLResource>();
        // The fallback text makes a wrong kind of source fail as a readable comparison instead of
        // a null access.
        return resource ? resource->url() : QStringLiteral("(no resource)");
    }
};

TEST_F(MediaPlayerTest, PreparesEveryAddress)
{
    // A percent sign stays when two hex digits follow it, so a%20b is not encoded twice, while %zz
    // and the cut-off %4 get their sign written as %25. Text outside ASCII goes out as UTF-8
    // bytes, three for each character here, and separators such as : / ? & keep their meaning.
    const struct {
        const char* os;
        QString address;
        QString prepared;
    } cases[] = {
        {"android", "http://h/${os}/live", "http://h/android/live"},
        {"ios", "http://h/${os}/live", "http://h/ios/live"},
        {"android", "http://h/a b", "http://h/a%20b"},
        {"android", QStringLiteral("http://h/新闻台"), "http://h/%E6%96%B0%E9%97%BB%E5%8F%B0"},
        {"android", "http://h/a%20b", "http://h/a%20b"},
        {"android", "http://h/100%zz", "http://h/100%25zz"},
        {"android", "http://h/a%4", "http://h/a%254"},
        {"android", "http://u:p@h:8/p;v?a=1&b=+$,#f", "http://u:p@h:8/p;v?a=1&b=+$,#f"},
        {"android", "-_.!~*'()", "-_.!~*'()"},
        {"android", "a\"<>\\^`{|}", "a%22%3C%3E%5C%5E%60%7B%7C%7D"},
    };
    for (const auto& c : cases) {
        // The os is set per row, because the address is prepared with the context as it stands at
        // the time of the call.
        setOs(QString::fromLatin1(c.os));
        EXPECT_EQ(MediaPlayer::prepareAddress(c.address), c.prepared) << c.address.toStdString();
    }
}

TEST_F(MediaPlayerTest, SourceRules)
{
    rt::LogCapture log;
    // The variable entry is prepared first and gives the name of the entry to use: on android
    // "${os}" becomes "android", and that key holds the address.
    const QString variant =
        R"({"variable":"${os}","android":"rtmp://a.example/live/1","ios":"rtmp://i.example/live/1"})";
    for (const QString os : {"android", "ios"}) {
        setOs(os);
        auto player = rt::make<MediaPlayer>();
        player->setSource(rt::Value(variant));
        const auto resource = player->source().as<tk::StreamingURLResource>();
        ASSERT_TRUE(resource) << os.toStdString();
        EXPECT_EQ(resource->url(), os == "android" ? "rtmp://a.example/live/1" : "rtmp://i.example/live/1");
        // The address chosen from a variant becomes a live stream, unlike the display's default of
        // liveOrRecorded.
        EXPECT_EQ(resource->streamType(), "live");
        EXPECT_EQ(player->url(), resource->url());
    }
    setOs("android");

    auto player = rt::make<MediaPlayer>();
    uitest::EventLog events(*player, {"propertyChange"});
    EXPECT_TRUE(player->url().isNull()) << "no source, no address";
    player->setSource(rt::Value("http://h/${os}/a b"));
    EXPECT_EQ(urlOf(player->source()), "http://h/android/a%20b");
    const rt::Value first = player->source();
    // Setting the very object already held sends no event; comparing the text alone would also
    // have silenced the next line, which does send one.
    player->setSource(first);
    player->setSource(rt::Value("http://h/${os}/a b"));
    EXPECT_EQ(events.lines, (QStringList{"propertyChange:source", "propertyChange:source"}))
        << "the object held changes nothing; the same text makes a new resource";
    EXPECT_NE(player->source().objectPtr(), first.objectPtr());

    player->setSource(rt::Value(""));
    EXPECT_EQ(player->source().toString(), "");
    auto plain = rt::make<tk::URLResource>("http://h/a b");
    // Preparation applies to text, not to a finished resource, so the space in this address is
    // kept.
    player->setSource(rt::Value(plain));
    EXPECT_EQ(player->source().objectPtr(), plain.get()) << "a resource stays as it is";
    player->setUrl("http://h/b c");
    EXPECT_EQ(urlOf(player->source()), "http://h/b%20c");
    // The source set through the url stays a plain URLResource, the kind held before, and does not
    // turn into a streaming one.
    EXPECT_FALSE(player->source().is<tk::StreamingURLResource>());

    auto dynamic = rt::make<tk::DynamicStreamingResource>(rt::Value("http://h/${os}/v o"), QStringList{"s1"});
    player->setSource(rt::Value(dynamic));
    // A dynamic resource is the exception: its host is prepared inside the resource itself, both
    // the os and the space.
    EXPECT_EQ(dynamic->host().toString(), "http://h/android/v%20o");
    auto hostObject = rt::PlainObject::create({{"host", "http://h/${os}"}});
    player->setSource(rt::Value(rt::make<tk::DynamicStreamingResource>(rt::Value(hostObject), QStringList{"s"})));
    // When the host is an object, its host property is rewritten in place, so the caller's own
    // object changes.
    EXPECT_EQ(hostObject->readProperty("host").toString(), "http://h/android");

    // Three ways to fail on android: an entry that is a number and not text, no entry for this
    // device, and text that starts with a brace but does not parse. The first also shows that a
    // failed variant clears the source held before.
    for (const QString unplayable : {R"({"variable":"${os}","android":5})", R"({"ios":"rtmp://i"})", "{not json}"}) {
        player->setSource(rt::Value(unplayable));
        EXPECT_TRUE(player->source().isNull()) << unplayable.toStdString();
    }
    EXPECT_TRUE(log.contains("source not played: the variant gives no address for this device"));
    EXPECT_TRUE(log.contains("source not played: the variant text is no JSON"));
}

TEST_F(MediaPlayerTest, PlaysThroughTheToolkitPlayerAndResumesWhenPaused)
{
    auto player = rt::make<MediaPlayer>();
    // Set before play(), so the type passes into the resource made from the text and from there
    // selects the audio element.
    player->setMediaType("audio");
    auto& engine = engineOf(*player);
    player->mediaPlayer()->setBufferTime(3);
    EXPECT_FALSE(player->isSeekable()) << "nothing loaded";

    player->play(rt::Value(""));
    EXPECT_FALSE(player->mediaElement()) << "the empty text makes no element";
    player->play(rt::Value("http://h/one.mp3"), rt::Value("programme"));
    ASSERT_TRUE(player->mediaElement());
    EXPECT_EQ(player->mediaElement()->kind(), "audio");
    EXPECT_EQ(player->source().as<tk::URLResource>()->mediaType(), "audio");
    // The 3 set directly on the toolkit player is not what the outer player reports once it plays;
    // its own value reads 0.
    EXPECT_EQ(player->bufferTime(), 0);
    EXPECT_EQ(player->metadata().toString(), "programme");
    EXPECT_TRUE(player->mediaContainer()->containsMediaElement(player->mediaElement()));
    EXPECT_EQ(player->mediaContainer()->parent(), player->element().get());
    EXPECT_EQ(engine.calls(), (QStringList{"load http://h/one.mp3 audio", "play"}));

    engine.reportState("playing");
    engine.reportSeekable(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->isSeekable());
    player->pause();
    engine.reportState("paused");
    // The engine has reported paused, so this second call is dropped; only one "pause" appears in
    // the list below.
    player->pause();
    const rt::Value source = player->source();
    player->play();
    // The engine still counts as paused, because nothing has reported playing since. The new
    // address is therefore ignored: the engine gets "play" without a "load".
    player->play(rt::Value("http://h/two.mp3"));
    // The first two entries are the load and play already checked, so mid(2) starts at the first
    // pause.
    EXPECT_EQ(engine.calls().mid(2), (QStringList{"pause", "play", "play"})) << "paused media resumes";
    EXPECT_EQ(player->source().objectPtr(), source.objectPtr()) << "the source stays the old one";
}

TEST_F(MediaPlayerTest, StoresThenSendsTheToolkitPlayersEvents)
{
    auto player = rt::make<MediaPlayer>();
    auto& engine = engineOf(*player);
    QStringList seen;
    for (const QString& type : {tk::MediaEvent::MEDIA_PLAYER_STATE_CHANGE, tk::MediaEvent::CURRENT_TIME_CHANGE,
                                tk::MediaEvent::DURATION_CHANGE})
        player->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) {
                                     EXPECT_EQ(e->target().get(), player.get());
                                     // The values are read from the player during the event, so
                                     // each line shows what was stored before sending: the
                                     // duration report gives "0 90" and the time report after it
                                     // "1.5 90".
                                     seen << QStringLiteral("%1 %2 %3 %4")
                                                 .arg(e->type(), player->state())
                                                 .arg(player->currentTime())
                                                 .arg(player->duration());
                                 }));
    player->play(rt::Value("http://h/a"));
    engine.reportState("loading");
    engine.reportDuration(90);
    engine.reportTime(1.5);
    EXPECT_EQ(seen, (QStringList{"mediaPlayerStateChange loading 0 0", "durationChange loading 0 90",
                                 "currentTimeChange loading 1.5 90"}));

    // Another toolkit player takes the subscriptions along. The first is held,
    // so that its engine can still report after the replacement.
    const std::shared_ptr<tk::MediaPlayer> replaced = player->mediaPlayer();
    auto other = rt::make<tk::MediaPlayer>(std::make_shared<tk::ScriptedMediaEngine>());
    // From here on the player follows the new toolkit player, and a report from its engine must
    // reach state().
    player->setMediaPlayer(other);
    engine.reportState("ready");
    dynamic_cast<tk::ScriptedMediaEngine&>(*other->engine()).reportState("buffering");
    EXPECT_EQ(player->state(), "buffering");
}

TEST_F(MediaPlayerTest, StopSwallowsTheEnginesFailure)
{
    rt::LogCapture log;
    auto player = rt::make<MediaPlayer>();
    // The failure text comes back in the log after the place and the kind of error, while the
    // caller of stop() notices nothing.
    engineOf(*player).setStopFailure("device lost");
    EXPECT_NO_THROW(player->stop());
    EXPECT_TRUE(log.contains("MediaPlayer.stop: Error: device lost"));
}

TEST_F(MediaPlayerTest, ShowAndHidePutTheVisualIntoItsContainer)
{
    auto player = rt::make<MediaPlayer>();
    auto group = rt::make<tk::Group>();
    player->setContainer(group);
    player->show();
    // A second show() must not add the visual again; the count stays at 1.
    player->show();
    EXPECT_EQ(group->numElements(), 1);
    player->hide();
    EXPECT_EQ(group->numElements(), 0);
    // A plain component is no Group, so the visual goes among its ordinary children and is looked
    // up there by index.
    auto plain = rt::make<tk::UIComponent>();
    player->setContainer(plain);
    player->show();
    EXPECT_EQ(plain->childIndex(player->element().get()), 0);
}

TEST_F(MediaPlayerTest, TheLoaderAsksAStreamingServerForTheStreamLength)
{
    rt::LogCapture log;
    auto connection = rt::make<peertest::FakeConnection>();
    QStringList asked;
    // The factory notes each address it is asked to connect to and gives back the same fake, so
    // the list shows whether a connection was wanted at all.
    auto loader = rt::make<MediaPlayerNetLoader>([&](const QString& address) {
        asked << address;
        return connection;
    });
    int announced = 0;
    loader->addEventListener(MediaPlayerNetLoader::GOT_STREAM_DURATION,
                             rt::Listener::function([&](const rt::EventPtr&) { ++announced; }));
    const auto stream = [&](const QString& url) { return loader->createNetStream(rt::make<tk::URLResource>(url)); };

    stream("http://h/app/a");
    stream("RTMP://h/app/a");
    EXPECT_TRUE(asked.isEmpty()) << "only rtmp:// in exact case";
    const auto made = stream("rtmp://h/app/a?x");
    EXPECT_EQ(made.url.toString(), "rtmp://h/app/a?x") << "the stream is made at once";
    ASSERT_EQ(connection->calls.size(), 1u);
    EXPECT_EQ(connection->calls[0].command, "getStreamLength");
    ASSERT_EQ(connection->calls[0].args.size(), 1u);
    EXPECT_EQ(connection->calls[0].args[0].toString(), "a?x");
    // The answer has not come yet, so the length is still zero; creating the stream does not wait
    // for it.
    EXPECT_EQ(loader->duration(), 0u);

    // The rows build on each other, since one loader gets all the answers. 0.5 becomes 500 (times
    // 1000) and is announced; text, a negative number and infinity leave both columns alone; 12
    // becomes 12000 and raises the count to 2.
    const struct {
        rt::Value answer;
        unsigned duration;
        int announced;
    } answers[] = {{rt::Value(0.5), 500, 1},
                   {rt::Value("x"), 500, 1},
                   {rt::Value(-1), 500, 1},
                   {rt::Value(std::numeric_limits<double>::infinity()), 500, 1},
                   {rt::Value(12), 12000, 2}};
    for (const auto& a : answers) {
        // The same responder is used again for each row, which stands in for a server that answers
        // more than once.
        connection->calls[0].responder->result(a.answer);
        EXPECT_EQ(loader->duration(), a.duration) << a.answer.toString().toStdString();
        EXPECT_EQ(announced, a.announced);
    }
    EXPECT_TRUE(log.contains("Duration is: 500"));
    EXPECT_TRUE(log.contains("getStreamLength answered no length: x"));

    // Without a connection factory nothing is asked.
    rt::make<MediaPlayerNetLoader>()->createNetStream(rt::make<tk::URLResource>("rtmp://h/app/b"));
    EXPECT_EQ(connection->calls.size(), 1u);
}

TEST_F(MediaPlayerTest, OneLoaderServesBothFactoryEntries)
{
    auto player = rt::make<MediaPlayer>();
    const auto factory = player->mediaFactory();
    auto audio = rt::make<tk::URLResource>("http://h/a");
    audio->setMediaType("audio");
    auto video = rt::make<tk::URLResource>("http://h/v");
    video->setMediaType("video");
    const auto a = factory->createMediaElement(audio);
    const auto v = factory->createMediaElement(video);
    EXPECT_EQ(a->kind(), "audio");
    EXPECT_EQ(v->kind(), "video");
    EXPECT_TRUE(std::dynamic_pointer_cast<MediaPlayerNetLoader>(a->loader()));
    // Both elements share one loader object, so a length it learns is kept in one place, whichever
    // kind of element asked.
    EXPECT_EQ(a->loader(), v->loader());
    // The factory is made once and kept; a new one on each read would also bring another loader.
    EXPECT_EQ(player->mediaFactory(), factory);
}

} // namespace
