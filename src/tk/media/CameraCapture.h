#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QMediaRecorder;
class QPushButton;
class QWidget;

namespace tk {

class NativeOverlay;
class StageRoot;

// What stands for a phone's camera application on the desktop: a capture
// screen over the whole stage (a live preview with its buttons, a native
// widget in the stage's overlay host) on Qt Multimedia's default camera.
// A picture is taken as JPEG bytes (no file); a video is recorded into the
// temporary directory and reported by its file. The screen closes itself
// when it has reported once: taken(mediaType, bytes, file), failed(text) or
// cancelled().
//
// Its owner keeps it; a capture destroyed while open stops the camera.
class CameraCapture {
public:
    struct Handlers {
        std::function<void(const QString& mediaType, const QByteArray& bytes, const QString& file)> taken;
        std::function<void(const QString& text)> failed;
        std::function<void()> cancelled;
    };

    static inline const QString IMAGE = QStringLiteral("image");
    static inline const QString VIDEO = QStringLiteral("video");
    // The buttons' labels.
    static inline const QString SHOOT = QStringLiteral("拍照");
    static inline const QString RECORD = QStringLiteral("录像");
    static inline const QString STOP = QStringLiteral("停止");
    static inline const QString CANCEL = QStringLiteral("取消");

    explicit CameraCapture(Handlers handlers);
    ~CameraCapture();
    CameraCapture(const CameraCapture&) = delete;
    CameraCapture& operator=(const CameraCapture&) = delete;

    // The machine has a video input.
    static bool isAvailable();

    // Shows the screen on `stage` for a picture ("image") or a video and
    // starts the camera.
    void open(StageRoot* stage, const QString& mediaType);
    bool isOpen() const { return m_open; }
    // The camera delivers frames.
    bool isActive() const;

    // What the buttons do: the picture, the start or stop of the video, the
    // way out.
    void shoot();
    void cancel();

    QWidget* screen() const;
    QPushButton* shootButton() const { return m_shootButton; }

private:
    void build();
    void finish();
    void fail(const QString& text);

    Handlers m_handlers;
    QString m_mediaType;
    std::unique_ptr<NativeOverlay> m_overlay;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_imageCapture;
    std::unique_ptr<QMediaRecorder> m_recorder;
    QPushButton* m_shootButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_open = false;
    bool m_recording = false;
};

} // namespace tk
