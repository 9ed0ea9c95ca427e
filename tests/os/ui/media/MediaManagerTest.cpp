// The media manager: its players and recorder, the base operations, a
// device subclass's recording contract, and publishing over a transport double.

#include "os/ui/media/MediaManager.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/net/PeerTransportDouble.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/media/MediaPlayer.h"
#include "os/ui/media/MicRecorder.h"
#include "os/ui/media/audio/WavEncoder.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "tk/media/FakeMicrophone.h"

using os::ui::media::MediaManager;
using os::ui::media::MicRecorder;
namespace transport = os::kernel::net::transport;

namespace mediamanagertest {

// The device layer's side of the recording contract, as its subclass fills it.
class RecordingMediaManager : public MediaManager {
    RT_OBJECT
public:
    void startMicrophone() override
    {
        // Both listeners are attached before start(), so no event the recorder sends while
        // starting can be missed.
        micRecorder()->addEventListener(MicRecorder::RECORDING, rt::Listener(this, &RecordingMediaManager::recording));
        micRecorder()->addEventListener(MicRecorder::COMPLETE, rt::Listener(this, &RecordingMediaManager::complete));
        micRecorder()->start();
    }
    void stopMicrophone() override
    {
        // The recorder is stopped while the listeners are still attached, because its COMPLETE
        // event arrives during stop(). Removing them first would lose the recording, and
        // MICROPHONE_COMPLETE would not be sent.
        micRecorder()->stop();
        micRecorder()->removeEventListener(MicRecorder::RECORDING,
                                           rt::Listener(this, &RecordingMediaManager::recording));
        micRecorder()->removeEventListener(MicRecorder::COMPLETE, rt::Listener(this, &RecordingMediaManager::complete));
    }

private:
    void recording(const rt::EventPtr&) { setMicrophoneState(RECORDING); }
    void complete(const rt::EventPtr&)
    {
        // The state changes before the event goes out, so a listener that reads microphoneState()
        // finds "recorded" and not "recording".
        setMicrophoneState(RECORDED);
        dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(
            MICROPHONE_COMPLETE, rt::Value(rt::ByteArray::create(micRecorder()->output()->data()))));
    }
};

RT_DEFINE_CLASS(RecordingMediaManager, "os.device.media::RecordingMediaManager", b)
{
    b.base<MediaManager>();
}

} // namespace mediamanagertest

namespace {

using mediamanagertest::RecordingMediaManager;
using MediaManagerTest = uitest::UiTest;

TEST_F(MediaManagerTest, LendsItsPlayersAndItsRecorder)
{
    auto manager = rt::make<MediaManager>();
    const auto streaming = manager->streamingMediaPlayer();
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::media::MediaPlayer>(streaming));
    EXPECT_EQ(manager->mediaPlayer(), streaming);
    // The base class gives the streaming player whatever the argument; choosing by source is left
    // to subclasses.
    EXPECT_EQ(manager->getMediaPlayer(rt::Value("anything")), streaming);
    const auto native = manager->nativeMediaPlayer();
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::media::MediaPlayer>(native));
    EXPECT_NE(native, streaming) << "a second, separate player";
    // A player set explicitly wins over the default until it is taken away with null.
    manager->setMediaPlayer(native);
    EXPECT_EQ(manager->mediaPlayer(), native);
    manager->setMediaPlayer(nullptr);
    EXPECT_EQ(manager->mediaPlayer(), streaming) << "none set: the next read takes getMediaPlayer() again";

    const auto recorder = manager->micRecorder();
    EXPECT_EQ(manager->micRecorder(), recorder);
    // The recorder comes with a WAV encoder at volume 1. The cast checks the kind of encoder, and
    // the ASSERT keeps the next line from using a null pointer.
    const auto encoder = std::dynamic_pointer_cast<os::ui::media::audio::WavEncoder>(recorder->encoder());
    ASSERT_TRUE(encoder);
    EXPECT_EQ(encoder->volume(), 1);
    EXPECT_EQ(MediaManager::getInstance(), MediaManager::getInstance());
}

TEST_F(MediaManagerTest, TheBaseOperationsDoNothing)
{
    auto manager = rt::make<MediaManager>();
    // The log listens for the completion events and for propertyChange, so a base operation that
    // only touched a state field would show up too.
    uitest::EventLog events(*manager, {"cameraComplete", "galleryComplete", "microphoneComplete", "propertyChange"});
    manager->launchCamera();
    manager->launchCamera(MediaManager::VIDEO);
    manager->browseGallery();
    manager->startMicrophone();
    manager->stopMicrophone();
    EXPECT_TRUE(events.lines.isEmpty());
    // Null means that nothing has started yet; the subclass test shows the state as text once a
    // recording runs.
    EXPECT_TRUE(manager->microphoneState().isNull());
    EXPECT_TRUE(manager->cameraState().isNull());
}

TEST_F(MediaManagerTest, ADeviceSubclassHasTheRecordingBeforeStopMicrophoneReturns)
{
    auto manager = rt::make<RecordingMediaManager>();
    auto microphone = rt::make<tk::FakeMicrophone>();
    // The recorder has to be exchanged before startMicrophone(), since that call attaches its
    // listeners to whichever recorder the manager holds at that moment.
    manager->setMicRecorder(rt::make<MicRecorder>(rt::make<os::ui::media::audio::WavEncoder>(), microphone));
    QStringList log;
    manager->addEventListener(
        MediaManager::MICROPHONE_COMPLETE, rt::Listener::function([&](const rt::EventPtr& e) {
            const auto file = std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().as<rt::ByteArray>();
            // For the two samples pushed below, the length is 48: a 44-byte WAV header and two
            // samples of two bytes. The state is read in the same line to show that it was set
            // before the event.
            log << QStringLiteral("microphoneComplete %1 %2").arg(file->length()).arg(manager->microphoneState());
        }));
    manager->startMicrophone();
    microphone->push({0.1f, 0.2f});
    EXPECT_EQ(manager->microphoneState(), "recording");
    manager->stopMicrophone();
    // This line marks the moment of return, so the list proves that the completion event was
    // delivered inside stopMicrophone() and not later.
    log << "stopMicrophone returned";
    EXPECT_EQ(log, (QStringList{"microphoneComplete 48 recorded", "stopMicrophone returned"}));
}

struct PublishTest : MediaManagerTest {
    void SetUp() override
    {
        MediaManagerTest::SetUp();
        // The devices are in place before the transport is handed over. Tests change or remove
        // them on the fake before they publish.
        fake->camera = rt::make<peertest::FakeCamera>();
        fake->microphone = rt::make<peertest::FakeMicrophone>();
        manager->setTransport(fake);
    }
    std::shared_ptr<peertest::FakeTransport> fake = std::make_shared<peertest::FakeTransport>();
    std::shared_ptr<MediaManager> manager = rt::make<MediaManager>();
};

TEST_F(PublishTest, TheCameraIsPublishedWithItsMetadataOnceConnected)
{
    rt::LogCapture log;
    // The device can do 24 frames while the manager asks for 30. The two numbers differ so that
    // the metadata shows which of them it reports.
    fake->camera->maxFps = 24;
    manager->publishCamera("rtmp://live.example/app", "reporter1", "live", "front", 2);
    const auto connection = fake->connection();
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->addresses, QStringList{"rtmp://live.example/app"});
    ASSERT_TRUE(connection->client) << "the server reaches the manager through the gate";
    // Only the connection exists so far; the stream, the devices and the metadata follow from its
    // success.
    EXPECT_TRUE(connection->streams.empty()) << "nothing before the connection succeeds";
    connection->succeed();

    EXPECT_EQ(fake->cameraNames, QStringList{"front"});
    EXPECT_EQ(fake->microphoneIndexes, QList<int>{2});
    // These are the values the manager asked of the camera, so the rate is still 30 here; what the
    // camera granted appears only in the metadata below.
    const auto& asked = *fake->camera->settings;
    EXPECT_EQ(asked.bandwidth, 90000);
    EXPECT_EQ(asked.quality, 90);
    EXPECT_EQ(asked.width, 320);
    EXPECT_EQ(asked.height, 240);
    EXPECT_EQ(asked.fps, 30);
    EXPECT_TRUE(asked.favorArea);
    EXPECT_EQ(asked.keyFrameInterval, 15);
    ASSERT_EQ(connection->streams.size(), 1u);
    const auto& stream = *connection->streams[0];
    EXPECT_EQ(stream.target, transport::IConnection::SERVER_MODE);
    EXPECT_EQ(stream.camera, fake->camera);
    EXPECT_EQ(stream.microphone, fake->microphone);
    EXPECT_EQ(stream.published, QStringList{"reporter1:live"});
    ASSERT_EQ(stream.sent.size(), 1u);
    // The metadata travels as a data message on the stream: the handler name first, then
    // onMetaData and the object as its two arguments.
    EXPECT_EQ(stream.sent[0].handler, "@setDataFrame");
    ASSERT_EQ(stream.sent[0].arguments.size(), 2u);
    EXPECT_EQ(stream.sent[0].arguments[0].toString(), "onMetaData");
    const rt::Value meta = stream.sent[0].arguments[1];
    // The names are compared as a list, so their order and exact spelling are part of what this
    // test holds fixed.
    EXPECT_EQ(meta.toObject()->keys(),
              (QStringList{"codec", "fps", "bandwith", "height", "width", "keyFrameInterval", "copyright"}));
    EXPECT_EQ(meta.get("codec").toString(), "H264Avc");
    EXPECT_EQ(meta.get("fps").toNumber(), 24) << "the camera's rate after the mode was set";
    EXPECT_EQ(meta.get("bandwith").toNumber(), 90000);
    EXPECT_EQ(meta.get("height").toNumber(), 240);
    EXPECT_EQ(meta.get("width").toNumber(), 320);
    EXPECT_EQ(meta.get("keyFrameInterval").toNumber(), 15);
    EXPECT_EQ(meta.get("copyright").toString(), "ZARN.Media");
    EXPECT_TRUE(log.contains("connection status: ConnectSuccess"));
    EXPECT_EQ(manager->stream(), connection->streams[0]);
}

TEST_F(PublishTest, TheMicrophoneAloneCarriesCodecAndCopyright)
{
    // No microphone index is given, so the default of -1 reaches the transport, as checked below.
    manager->publishMicrophone("rtmp://live.example/app", "voice", QString());
    fake->connection()->succeed();
    const auto& stream = *fake->connection()->streams[0];
    EXPECT_FALSE(stream.camera);
    EXPECT_EQ(stream.microphone, fake->microphone);
    EXPECT_EQ(fake->microphoneIndexes, QList<int>{-1});
    // The camera is not even asked for, although the fake has one; the metadata accordingly leaves
    // out size, rate and bandwidth.
    EXPECT_TRUE(fake->cameraNames.isEmpty());
    EXPECT_EQ(stream.sent[0].arguments[1].toObject()->keys(), (QStringList{"codec", "copyright"}));
}

TEST_F(PublishTest, ARefusedConnectionOnlyLogsItsStatus)
{
    rt::LogCapture log;
    manager->publishCamera("rtmp://live.example/app", "s");
    // The log starts after publishCamera(), so it covers only what the refusal itself causes.
    uitest::EventLog events(*manager, {"propertyChange"});
    fake->connection()->fail(peertest::Code::ConnectRejected);
    EXPECT_TRUE(fake->connection()->streams.empty());
    EXPECT_TRUE(events.lines.isEmpty());
    // The whole message list is compared, so a second line about the failure would break the test
    // as well.
    EXPECT_EQ(log.messages(), QStringList{"connection status: ConnectRejected"});
}

TEST_F(PublishTest, ANewPublicationClosesThePreviousOne)
{
    manager->publishCamera("rtmp://a/app", "one");
    const auto first = fake->connection();
    first->succeed();
    // Starting the second publication ends the first at once, without waiting for the new
    // connection to succeed: its stream is disposed and its connection closed.
    manager->publishMicrophone("rtmp://b/app", "two");
    EXPECT_TRUE(first->streams[0]->disposed);
    EXPECT_FALSE(first->connected());
    EXPECT_NE(fake->connection(), first);
    // A success that arrives late on the replaced connection has to be ignored. The count stays at
    // the one stream made earlier.
    first->succeed();
    EXPECT_EQ(first->streams.size(), 1u) << "the old connection publishes nothing more";
}

TEST_F(PublishTest, WithoutACameraNothingIsPublishedAndTheConnectionCloses)
{
    rt::LogCapture log;
    // The missing camera is noticed only after the connection succeeds, so the connection is
    // opened first and then closed again without a stream.
    fake->camera = nullptr;
    manager->publishCamera("rtmp://a/app", "one");
    const auto connection = fake->connection();
    connection->succeed();
    EXPECT_TRUE(connection->streams.empty());
    EXPECT_FALSE(connection->connected());
    EXPECT_TRUE(log.contains("nothing published as one: the device has no camera"));
    // With no transport there is no connection to wait for; the manager logs the address and gives
    // up straight away.
    manager->setTransport(nullptr);
    manager->publishMicrophone("rtmp://a/app", "two");
    EXPECT_TRUE(log.contains("nothing published to rtmp://a/app: no streaming transport is built in"));
}

TEST_F(PublishTest, TheServerMayCallOnlyItsFourNames)
{
    rt::LogCapture log;
    manager->publishMicrophone("rtmp://a/app", "one");
    // The client is the object the server's calls arrive at. It answers to a short list of names
    // rather than to the manager's methods.
    const auto client = fake->connection()->client;
    // Arguments are joined with a comma in the log, here "1,x". The call after it logs its name
    // alone, and onMetaData is accepted without any line.
    client->receiveCall("onBWDone", {rt::Value(1), rt::Value("x")});
    client->receiveCall("onFCSubscribe", {rt::Value(rt::PlainObject::create({}))});
    client->receiveCall("onMetaData", {rt::Value(rt::PlainObject::create({}))});
    client->receiveCall("close", {rt::Value("bye")});
    client->receiveCall("deleteAll", {});
    // The name matches a real method of the manager, yet it is refused like an unknown one. The
    // connection count at the end shows that nothing was opened.
    client->receiveCall("publishCamera", {rt::Value("rtmp://evil/app"), rt::Value("x")});
    EXPECT_EQ(log.messages(), (QStringList{"onBWDone: 1,x", "onFCSubscribe", "close: bye",
                                           "Refused remote call: deleteAll (0 argument(s))",
                                           "Refused remote call: publishCamera (2 argument(s))"}));
    EXPECT_EQ(fake->connections.size(), 1u);
}

} // namespace
