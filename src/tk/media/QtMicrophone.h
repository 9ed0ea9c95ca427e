#pragma once

#include "tk/media/Microphone.h"

#include <QAudioDevice>
#include <QObject>

#include <memory>

class QAudioSource;
class QIODevice;

namespace tk {

// A microphone on Qt Multimedia's audio source: 32-bit float, mono, at the
// rate asked (44 kHz: 44100 Hz), the gain as the source's volume. The
// source reports "Microphone.Unmuted" once it delivers and
// "Microphone.Muted" when it stops on an error.
class QtMicrophone : public Microphone {
    RT_OBJECT
public:
    explicit QtMicrophone(const QAudioDevice& device = {});
    ~QtMicrophone() override;

    // Microphones are Qt's audio inputs from now on (index -1: the default input).
    static void install();

    QString name() const override { return m_device.description(); }
    void startCapture() override;
    void stopCapture() override;

private:
    void readSamples();
    void report(const QString& code);

    QAudioDevice m_device;
    std::unique_ptr<QObject> m_context;
    QAudioSource* m_source = nullptr;
    QIODevice* m_input = nullptr;
    std::int64_t m_quietSince = -1;
};

} // namespace tk
