/*
 * Drives the media manager from a request to a stored file, with fakes in place of the camera, the
 * camera roll and the microphone. A test launches a request, takes the fake that was made for it
 * and completes, fails or cancels it; the manager then stores the bytes and raises a completion,
 * or raises an error. The fixture listens to these events and keeps them as text together with
 * their files. Camera and microphone results go to the user directory, gallery picks to the
 * temporary one. Fakes have to be installed before the request that uses them.
 */
#include "os/device/media/DeviceMediaManager.h"

#include "../DeviceTestSupport.h"
#include "os/device/Device.h"
#include "os/device/media/FakeCamera.h"
#include "os/device/media/FakeCameraRoll.h"
#include "os/device/media/MediaPromise.h"
#include "os/device/media/NativeMediaPlayer.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/media/MicRecorder.h"
#include "rt/events/ErrorEvent.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/File.h"
#include "support/LocalTimeOverride.h"
#include "tk/media/FakeMicrophone.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

using os::device::Device;
using os::device::media::CameraRoll;
using os::device::media::DeviceCamera;
using os::device::media::DeviceMediaManager;
using os::device::media::FakeCamera;
using os::device::media::FakeCameraRoll;
using os::device::media::MediaPromise;

constexpr const char* ZONE = "Asia/Shanghai";

// Turns a local wall-clock time into milliseconds since the epoch, the form TestClock starts from.
// It reads the zone of the process, so a LocalTimeOverride must be in force before the call.
double localTime(int y, int mo, int d, int h, int mi, int s)
{
    return double(QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch());
}

// What the manager raised: "type name" for each completion ("type text" for an error).
struct Heard {
    QStringList events;
    // Errors add to the events but not here, so the two lists share their indexes only while no
    // error was heard.
    QList<rt::FilePtr> files;
};

// Starts each test on Android with a listening manager. Tests that need another system call on()
// again.
struct DeviceMediaManagerTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        on("android");
    }
    void TearDown() override
    {
        // These are static and outlive the fixture; left in place, a fake would serve the next
        // test as well.
        DeviceCamera::setProvider({});
        CameraRoll::setProvider({});
        tk::Microphone::setMaker({});
        DeviceTest::TearDown();
    }

    // Switches the system, then looks the manager up again and listens to that one. The tests that
    // switch in a loop expect exactly one event for each completion, which holds because every
    // switch brings a new manager without the earlier listeners.
    void on(const char* os)
    {
        runOn(kerneltest::platform(os));
        manager = DeviceMediaManager::getInstance();
        for (const QString& type : {DeviceMediaManager::CAMERA_COMPLETE, DeviceMediaManager::GALLERY_COMPLETE,
                                    DeviceMediaManager::MICROPHONE_COMPLETE, DeviceMediaManager::ERROR})
            manager->addEventListener(
                type, rt::Listener::function([this](const rt::EventPtr& e) {
                    // Errors are sorted out first, because the cast to ActionEvent further down is
                    // not checked and must not meet another event type.
                    if (const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(e)) {
                        heard.events << e->type() + u' ' + error->text();
                        return;
                    }
                    const auto file =
                        std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().as<rt::File>();
                    // A completion without a file shows up as "?" in the text rather than failing
                    // here.
                    heard.events << e->type() + u' ' + (file ? file->name() : QStringLiteral("?"));
                    heard.files << file;
                }));
    }

    QString userDirectory() const { return Device::fileManager()->userDirectory()->nativePath(); }

    std::shared_ptr<DeviceMediaManager> manager;
    Heard heard;
};

TEST_F(DeviceMediaManagerTest, IsTheDevicesMediaManagerEverywhereItIsLookedUp)
{
    // All lookups must give one object, or listeners added through one would miss what is raised
    // on another.
    EXPECT_EQ(os::ui::Surface::mediaManager(), manager);
    EXPECT_EQ(Device::mediaManager(), manager);
    EXPECT_EQ(manager->qualifiedClassName(), "os.device.media::DeviceMediaManager");
    EXPECT_TRUE(std::dynamic_pointer_cast<os::device::media::NativeMediaPlayer>(manager->nativeMediaPlayer()));
}

TEST_F(DeviceMediaManagerTest, NamesCapturesByTheCameraOrByTheLocalStampAndNeverOverwrites)
{
    const testsupport::LocalTimeOverride zone(ZONE);
    FakeCamera::install();
    // With no usable reported name, the file is named by type, stamp and an extension that depends
    // on the type and the system. The stamp is year, month counted from 0, weekday counted from
    // Sunday as 0, hour, minute and second, without padding: Sunday 31 December 2023, 23:59:58
    // gives 2023 11 0 23 59 58. Of a reported path only the last part counts, so "../../e.jpg"
    // stays in the user directory as "e.jpg"; "/x/.." and "dir/" leave no name and fall back to
    // the stamp.
    struct Case {
        const char* os;
        const char* type;
        const char* reported;
        const char* expected;
    } cases[] = {
        {"ios", "image", "", "image2023110235958.jpg"},
        {"ios", "video", "", "video2023110235958.mov"},
        {"android", "video", "", "video2023110235958.3gp"},
        {"android", "video", "/x/VID_1.mp4", "VID_1.mp4"},
        {"android", "image", "../../e.jpg", "e.jpg"},
        {"android", "image", "/x/..", "image2023110235958-1.jpg"},
        {"android", "image", "dir/", "image2023110235958-2.jpg"},
    };
    // The clock stands still for all rows, so equal types get equal stamps. The first row takes
    // "image2023110235958.jpg", and the last two therefore get "-1" and "-2"; their results depend
    // on the order of the rows.
    const rt::TestClock clock(localTime(2023, 12, 31, 23, 59, 58));
    for (const Case& c : cases) {
        on(c.os);
        heard = {};
        manager->launchCamera(QString::fromLatin1(c.type));
        const auto camera = FakeCamera::last();
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->calls(), QStringList{QStringLiteral("launch ") + QString::fromLatin1(c.type)});
        // With false as third argument the promise has its data from the start. The bytes contain
        // the expected name, so a file written over by a later row would be noticed.
        camera->complete(rt::make<MediaPromise>(QString::fromLatin1(c.type), QString::fromLatin1(c.reported), false,
                                                QByteArray("bytes of ") + c.expected));
        ASSERT_EQ(heard.events, QStringList{QStringLiteral("cameraComplete ") + QString::fromLatin1(c.expected)})
            << c.os << ' ' << c.reported;
        EXPECT_EQ(heard.files[0]->parent()->nativePath(), userDirectory());
        EXPECT_EQ(heard.files[0]->read(), QByteArray("bytes of ") + c.expected);
    }
    // The first picture of that second is still there.
    EXPECT_EQ(rt::File(userDirectory() + QStringLiteral("/image2023110235958.jpg")).read(),
              QByteArray("bytes of image2023110235958.jpg"));
}

TEST_F(DeviceMediaManagerTest, CameraWithoutDeviceErrorsAndLatePromises)
{
    // No camera: the state says so and nothing is raised.
    FakeCamera::install(false);
    const rt::LogCapture logs;
    manager->launchCamera();
    EXPECT_EQ(manager->cameraState(), "unsupported");
    EXPECT_TRUE(logs.contains(QStringLiteral("camera not supported")));
    // Support is asked before a device is made, so there is no camera at all.
    EXPECT_FALSE(FakeCamera::last());

    FakeCamera::install();
    manager->launchCamera();
    FakeCamera::last()->fail(QStringLiteral("lens covered"));
    EXPECT_EQ(heard.events, QStringList{"error lens covered"});
    // The directory may be missing or exist empty; either way the failed capture has left no file.
    EXPECT_FALSE(QDir(userDirectory()).exists() && !QDir(userDirectory()).isEmpty());

    // A cancel raises nothing.
    heard = {};
    manager->launchCamera(QStringLiteral("video"));
    FakeCamera::last()->cancel();
    EXPECT_TRUE(heard.events.isEmpty());

    // A promise whose data come later is stored when they come; only the
    // manager holds it meanwhile.
    manager->launchCamera();
    {
        // True marks a promise whose data are still to come.
        auto promise = rt::make<MediaPromise>(QStringLiteral("image"), QString(), true);
        std::weak_ptr<MediaPromise> weak = promise;
        FakeCamera::last()->complete(promise);
        // Gives up the test's own reference, so a promise that is still alive is held by the
        // manager.
        promise.reset();
        EXPECT_TRUE(heard.events.isEmpty());
        ASSERT_FALSE(weak.expired());
        // The locked pointer lasts to the end of this statement and keeps the promise alive during
        // delivery. After it the promise is gone, which shows that the manager lets go once the
        // data are stored.
        weak.lock()->deliver("late");
        EXPECT_TRUE(weak.expired());
    }
    ASSERT_EQ(heard.files.size(), 1);
    EXPECT_EQ(heard.files[0]->read(), "late");
}

TEST_F(DeviceMediaManagerTest, AFailedStoreIsAnErrorAndNoCompletion)
{
    FakeCamera::install();
    // A plain file stands where the user directory would need a folder, so the directory cannot be
    // made and the store must fail.
    QFile blocker(storage.path() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Device::fileManager()->setUserDirectory(rt::File::create(blocker.fileName() + QStringLiteral("/pictures")));
    const rt::LogCapture logs;
    manager->launchCamera();
    FakeCamera::last()->complete(rt::make<MediaPromise>(QStringLiteral("image"), QString(), false, "jpeg"));
    // Exactly one event: the error takes the place of the completion and does not come on top of
    // it.
    ASSERT_EQ(heard.events.size(), 1);
    EXPECT_TRUE(heard.events[0].startsWith(QStringLiteral("error "))) << heard.events[0].toStdString();
    EXPECT_TRUE(logs.contains(QStringLiteral("was not stored")));

    // An asynchronous promise that fails is an error too.
    heard = {};
    // The directory can be made again, so the next error can only come from the promise.
    Device::fileManager()->setUserDirectory(rt::File::create(storage.path() + QStringLiteral("/user")));
    manager->launchCamera();
    auto promise = rt::make<MediaPromise>(QStringLiteral("video"), QString(), true);
    FakeCamera::last()->complete(promise);
    promise->fail(QStringLiteral("disk full"));
    EXPECT_EQ(heard.events, QStringList{"error disk full"});
}

TEST_F(DeviceMediaManagerTest, EachCompletionCarriesTheTokenOfItsOwnRequest)
{
    FakeCamera::install();
    FakeCameraRoll::install();
    QList<int> tokens;
    manager->addEventListener(
        DeviceMediaManager::CAMERA_COMPLETE, rt::Listener::function([&](const rt::EventPtr& e) {
            // The token travels as the context of the event, beside the file in its data.
            tokens << std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->context().toNumber();
        }));
    manager->addEventListener(
        DeviceMediaManager::GALLERY_COMPLETE, rt::Listener::function([&](const rt::EventPtr& e) {
            tokens << std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->context().toNumber();
        }));
    manager->launchCamera();
    // Must be read before the next request, which puts its own token in place. The same goes for
    // the camera taken from last().
    const int first = manager->requestToken();
    const auto firstCamera = FakeCamera::last();
    manager->launchCamera(QStringLiteral("video"));
    const int second = manager->requestToken();
    const auto secondCamera = FakeCamera::last();
    manager->browseGallery();
    const int third = manager->requestToken();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // Answered out of order, each result names the request it answers.
    secondCamera->complete(rt::make<MediaPromise>(QStringLiteral("video"), QString(), false, QByteArray("v")));
    firstCamera->complete(rt::make<MediaPromise>(QStringLiteral("image"), QString(), false, QByteArray("i")));
    const QString picture = storage.path() + QStringLiteral("/Pictures/p.jpg");
    rt::File(picture).write("p");
    FakeCameraRoll::last()->pick(picture);
    // The video was answered first, so its token leads although its request was the second.
    EXPECT_EQ(tokens, (QList<int>{second, first, third}));
}

TEST_F(DeviceMediaManagerTest, GalleryPicksAreTemporaryCopiesOnEverySystem)
{
    const QString picture = storage.path() + QStringLiteral("/Pictures/holiday.jpg");
    rt::File(picture).write("a picture of the user's");
    for (const char* os : {"android", "ios"}) {
        // Installed again for each system, before the switch, so that the new manager meets a
        // fresh camera roll.
        FakeCameraRoll::install();
        on(os);
        heard = {};
        manager->browseGallery();
        const auto roll = FakeCameraRoll::last();
        ASSERT_TRUE(roll);
        EXPECT_EQ(roll->browsed(), 1);
        roll->pick(picture);
        ASSERT_EQ(heard.events, QStringList{"galleryComplete holiday.jpg"}) << os;
        const rt::FilePtr copy = heard.files[0];
        EXPECT_EQ(copy->parent()->nativePath(), Device::fileManager()->tempDirectory()->nativePath());
        EXPECT_EQ(copy->read(), "a picture of the user's");
        // Deleting the temporary copy must leave the user's own picture alone, which is why a pick
        // is never handed out as the original file.
        Device::fileManager()->deleteTempFile(rt::Value(copy));
        EXPECT_FALSE(copy->exists());
        EXPECT_TRUE(QFile::exists(picture)) << os;

        // A cancel raises nothing.
        heard = {};
        manager->browseGallery();
        FakeCameraRoll::last()->cancel();
        EXPECT_TRUE(heard.events.isEmpty());
    }
    FakeCameraRoll::install(false);
    const rt::LogCapture logs;
    manager->browseGallery();
    EXPECT_EQ(manager->galleryState(), "unsupported");
    EXPECT_TRUE(logs.contains(QStringLiteral("camera roll not supported")));
    // The list was emptied before the last cancel, so this also covers the unsupported request.
    EXPECT_TRUE(heard.events.isEmpty());
}

TEST_F(DeviceMediaManagerTest, MicrophoneRecordsStoresAndCompletesBeforeStopReturns)
{
    const testsupport::LocalTimeOverride zone(ZONE);
    const rt::TestClock clock(localTime(2024, 3, 5, 9, 7, 3));
    auto microphone = rt::make<tk::FakeMicrophone>();
    // Every request for a microphone gets the same fake, whatever number is passed, so the test
    // can push samples into the one being recorded.
    tk::Microphone::setMaker([microphone](int) { return microphone; });
    QStringList states;
    manager->addEventListener(QStringLiteral("propertyChange"), rt::Listener::function([&](const rt::EventPtr&) {
                                  // A property change does not say here which property it was, so
                                  // only a state that differs from the last one is noted.
                                  if (states.isEmpty() || states.last() != manager->microphoneState())
                                      states << manager->microphoneState();
                              }));

    QList<rt::FilePtr> recordings;
    // Both takes fall into the same second of the standing clock, so the second needs a "-1" to
    // leave the first in place.
    for (int take = 0; take < 2; ++take) {
        manager->startMicrophone();
        microphone->push({0.5f, -0.5f, 0.25f});
        EXPECT_EQ(manager->microphoneState(), "recording");
        manager->stopMicrophone();
        // Checked without running the event loop: the file has to be stored and announced by the
        // time stopMicrophone returns.
        ASSERT_EQ(heard.files.size(), take + 1);
        recordings << heard.files.last();
        EXPECT_EQ(recordings.last()->read(), manager->micRecorder()->output()->data());
    }
    EXPECT_EQ(states, (QStringList{"recording", "recorded", "recording", "recorded"}));
    // The same stamp as for pictures: Tuesday 5 March 2024, 09:07:03 gives 2024 2 2 9 7 3, with
    // March as 2 and Tuesday as 2.
    EXPECT_EQ(heard.events,
              (QStringList{"microphoneComplete SND202422973.wav", "microphoneComplete SND202422973-1.wav"}));
    EXPECT_EQ(recordings[0]->parent()->nativePath(), userDirectory());
    // A WAV file begins with "RIFF", so the stored bytes have a header and are not bare samples.
    EXPECT_EQ(recordings[0]->read().left(4), "RIFF");
    EXPECT_TRUE(recordings[0]->exists());

    // A stop with no recording under way stores nothing.
    manager->stopMicrophone();
    EXPECT_EQ(heard.files.size(), 2);
}

TEST_F(DeviceMediaManagerTest, WithoutAudioInputTheMicrophoneIsUnsupported)
{
    const rt::LogCapture logs;
    // No microphone maker is set in this test. The start only changes the state and logs, and the
    // stop after it must neither store nor raise anything.
    manager->startMicrophone();
    manager->stopMicrophone();
    EXPECT_EQ(manager->microphoneState(), "unsupported");
    EXPECT_TRUE(logs.contains(QStringLiteral("microphone not supported")));
    EXPECT_TRUE(heard.events.isEmpty());
}

} // namespace
