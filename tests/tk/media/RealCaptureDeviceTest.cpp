// The capture screen and the microphone on the machine's own devices. They
// run only where a camera or a microphone exists (and skip, saying so,
// elsewhere); they wait on the hardware in real time, as nothing else can
// drive it.

#include "rt/loop/Loop.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/media/CameraCapture.h"
#include "tk/media/QtMicrophone.h"
#include "tk/media/SampleDataEvent.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QMediaDevices>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until `done` or the deadline; answers `done()`.
template <class Done>
bool waitFor(Done done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

TEST(RealCaptureDeviceTest, APictureThroughTheCaptureScreen)
{
    if (!tk::CameraCapture::isAvailable())
        GTEST_SKIP() << "no camera on this machine (Qt Multimedia lists no video input)";
    tk::Stage stage(QSizeF(360, 640), 1);
    QByteArray picture;
    QString failure;
    bool cancelled = false;
    tk::CameraCapture capture({[&](const QString&, const QByteArray& bytes, const QString&) { picture = bytes; },
                               [&](const QString& text) { failure = text; }, [&] { cancelled = true; }});
    capture.open(stage.root().get(), tk::CameraCapture::IMAGE);
    ASSERT_TRUE(waitFor([&] { return capture.isActive() || !failure.isEmpty(); }, 10000)) << "the camera never started";
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // What the user sees before shooting, for whoever looks at it.
    stage.screenshot(QDir::temp().filePath(QStringLiteral("vesk-capture-screen.png")));
    waitFor([] { return false; }, 1000);
    capture.shoot();
    ASSERT_TRUE(waitFor([&] { return !picture.isEmpty() || !failure.isEmpty(); }, 10000)) << "no picture came";
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(picture.startsWith("\xFF\xD8")) << "not a JPEG";
    EXPECT_FALSE(QImage::fromData(picture).isNull());
    EXPECT_FALSE(capture.isOpen());
}

TEST(RealCaptureDeviceTest, ATwoSecondRecordingFromTheMicrophone)
{
    if (QMediaDevices::audioInputs().isEmpty())
        GTEST_SKIP() << "no microphone on this machine (Qt Multimedia lists no audio input)";
    tk::QtMicrophone microphone(QMediaDevices::defaultAudioInput());
    microphone.setRate(44);
    microphone.setSilenceLevel(0, 0);
    std::size_t samples = 0;
    microphone.addEventListener(tk::SampleDataEvent::SAMPLE_DATA, rt::Listener::function([&](const rt::EventPtr& e) {
                                    samples += std::static_pointer_cast<tk::SampleDataEvent>(e)->samples().size();
                                }));
    microphone.startCapture();
    waitFor([] { return false; }, 2000);
    microphone.stopCapture();
    // Two seconds at 44.1 kHz, less what the device took to start.
    EXPECT_GT(samples, 44100u);
}

} // namespace
