/*
 * Runs one camera session at a time, from open() to a single report to the owner. open() builds
 * the widgets and the Qt capture chain anew, puts the overlay on the stage and starts the camera.
 * Buttons and Qt signals then lead to shoot(), cancel() or fail(), and the results of a capture
 * arrive later through signals. Each way out calls finish() before the owner's handler, so the
 * handler already sees isOpen() as false. m_open guards against late signals, and m_recording
 * tells a wanted video from an abandoned one.
 */
#include "tk/media/CameraCapture.h"

#include "rt/loop/Clock.h"
#include "tk/display/StageRoot.h"
#include "tk/native/NativeOverlay.h"

#include <QBuffer>
#include <QCamera>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaRecorder>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace tk {

CameraCapture::CameraCapture(Handlers handlers) : m_handlers(std::move(handlers)) {}

CameraCapture::~CameraCapture()
{
    // Disconnected first, so that a recorder stopping during destruction cannot call back into
    // this object or its handlers.
    if (m_recorder)
        m_recorder->disconnect();
    if (m_camera)
        m_camera->stop();
}

bool CameraCapture::isAvailable()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

// Null until the first open(). finish() only takes the overlay off the stage, so the last one
// built is still used here after closing.
QWidget* CameraCapture::screen() const
{
    return m_overlay ? m_overlay->widget() : nullptr;
}

bool CameraCapture::isActive() const
{
    return m_camera && m_camera->isActive();
}

// Creates the widgets, session and camera for the current m_mediaType, which must therefore be set
// before the call. Nothing is shown or started here; open() does that afterwards.
void CameraCapture::build()
{
    auto widget = std::make_unique<QWidget>();
    widget->setObjectName(QStringLiteral("cameraCapture"));
    widget->setStyleSheet(QStringLiteral("#cameraCapture { background: black; }"
                                         "QPushButton { font-size: 18px; padding: 12px 28px; color: white;"
                                         " background: #333; border: 1px solid #777; border-radius: 6px; }"));
    auto* column = new QVBoxLayout(widget.get());
    auto* preview = new QVideoWidget(widget.get());
    column->addWidget(preview, 1);
    auto* row = new QHBoxLayout();
    // Both buttons are children of the widget, so these plain pointers are valid only as long as
    // the overlay that takes it over below.
    m_cancelButton = new QPushButton(CANCEL, widget.get());
    m_shootButton = new QPushButton(m_mediaType == VIDEO ? RECORD : SHOOT, widget.get());
    row->addWidget(m_cancelButton);
    row->addStretch(1);
    row->addWidget(m_shootButton);
    column->addLayout(row);
    // m_overlay is still to be assigned at this point; the lambda reads it only on a click, after
    // build() has finished.
    QObject::connect(m_shootButton, &QPushButton::clicked, [this] {
        const NativeOverlay::CallbackScope scope(*m_overlay);
        shoot();
    });
    QObject::connect(m_cancelButton, &QPushButton::clicked, [this] {
        const NativeOverlay::CallbackScope scope(*m_overlay);
        cancel();
    });

    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    m_session->setCamera(m_camera.get());
    m_session->setVideoOutput(preview);
    QObject::connect(m_camera.get(), &QCamera::errorOccurred,
                     [this](QCamera::Error, const QString& text) { fail(text); });
    if (m_mediaType == VIDEO) {
        m_recorder = std::make_unique<QMediaRecorder>();
        m_session->setRecorder(m_recorder.get());
        QObject::connect(m_recorder.get(), &QMediaRecorder::errorOccurred,
                         [this](QMediaRecorder::Error, const QString& text) { fail(text); });
        QObject::connect(m_recorder.get(), &QMediaRecorder::recorderStateChanged,
                         [this](QMediaRecorder::RecorderState state) {
                             // Only a stop that ends a wanted recording is reported. cancel() and
                             // fail() clear m_recording first, so a stop that follows them leaves
                             // here without a "taken".
                             if (state != QMediaRecorder::StoppedState || !m_recording || !m_open)
                                 return;
                             m_recording = false;
                             // Asks the recorder for the file it really wrote, which may differ
                             // from the location requested in shoot().
                             const QString file = m_recorder->actualLocation().toLocalFile();
                             finish();
                             if (m_handlers.taken)
                                 m_handlers.taken(VIDEO, QByteArray(), file);
                         });
    } else {
        m_imageCapture = std::make_unique<QImageCapture>();
        m_session->setImageCapture(m_imageCapture.get());
        QObject::connect(m_imageCapture.get(), &QImageCapture::errorOccurred,
                         [this](int, QImageCapture::Error, const QString& text) { fail(text); });
        QObject::connect(m_imageCapture.get(), &QImageCapture::imageCaptured, [this](int, const QImage& image) {
            // The picture arrives some time after capture(); if the screen was cancelled or failed
            // in between, it is dropped.
            if (!m_open)
                return;
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // The buffer writes straight into `bytes`, so the JPEG, at quality 90, is in memory
            // before the handler gets it.
            image.save(&buffer, "JPG", 90);
            finish();
            if (m_handlers.taken)
                m_handlers.taken(IMAGE, bytes, QString());
        });
    }
    m_overlay = std::make_unique<NativeOverlay>(std::move(widget));
}

void CameraCapture::open(StageRoot* stage, const QString& mediaType)
{
    if (m_open)
        return;
    // Anything other than "video" is treated as a picture, including an empty or unknown type.
    m_mediaType = mediaType == VIDEO ? VIDEO : IMAGE;
    build();
    // Must be set before the camera starts: fail() ignores errors while the screen is closed, so a
    // failed start would otherwise go unreported.
    m_open = true;
    m_overlay->setStage(stage);
    m_overlay->follow(stage);
    m_camera->start();
}

void CameraCapture::shoot()
{
    if (!m_open)
        return;
    if (m_imageCapture) {
        // A click while the camera is not ready, for instance during start or an earlier capture,
        // does nothing, and the user can press again.
        if (m_imageCapture->isReadyForCapture())
            m_imageCapture->capture();
        return;
    }
    if (!m_recording) {
        const QString file =
            QDir(QDir::tempPath()).filePath(QStringLiteral("video%1.mp4").arg(qint64(rt::Clock::now())));
        m_recorder->setOutputLocation(QUrl::fromLocalFile(file));
        m_recording = true;
        m_recorder->record();
        m_shootButton->setText(STOP);
    } else {
        // The video is not reported here: m_recording stays true until the recorder says it has
        // stopped, and that handler delivers the file.
        m_recorder->stop();
    }
}

void CameraCapture::cancel()
{
    if (!m_open)
        return;
    // Cleared before stop(), because the state change that follows would otherwise report the
    // unwanted video as taken.
    m_recording = false;
    if (m_recorder)
        m_recorder->stop();
    finish();
    if (m_handlers.cancelled)
        m_handlers.cancelled();
}

void CameraCapture::fail(const QString& text)
{
    if (!m_open)
        return;
    // The first error closes the screen, so further errors from the camera, recorder or image
    // capture stop at the m_open check and the owner hears of one failure.
    m_recording = false;
    finish();
    if (m_handlers.failed)
        m_handlers.failed(text);
}

// Closes the screen without deleting anything, since it runs inside signals sent by the very
// buttons, camera or recorder it would destroy. They live on until the next build() or the
// destructor.
void CameraCapture::finish()
{
    m_open = false;
    if (m_camera)
        m_camera->stop();
    if (m_overlay)
        m_overlay->setStage(nullptr);
}

} // namespace tk
