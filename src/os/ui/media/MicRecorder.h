#pragma once

#include "os/ui/media/RecordingEvent.h"
#include "os/ui/media/audio/IAudioEncoder.h"
#include "rt/events/EventDispatcher.h"

#include <QByteArray>

namespace rt {
class ByteArray;
}
namespace tk {
class Microphone;
}

namespace os::ui::media {

// Records the microphone into memory and, on stop(), into the bytes of a
// sound file through its encoder (mono; the encoder's 16 bits at 44100 Hz).
// start() takes the device's default microphone when none is set, empties
// the buffer, restarts the time origin, applies silence level with time-out,
// gain and rate (in that order) and subscribes to the microphone's status
// (once for the recorder's life) and samples. Each batch dispatches
// "recording" (its `time`: milliseconds since the origin, which a status
// event of the microphone restarts) and then joins the buffer. stop()
// encodes the buffer, empties it and dispatches "complete" before it returns;
// `output` then holds the file's bytes (the encoder's buffer, at its start).
// The recorder dispatches the same two event objects every time.
//
// Without a microphone start() logs it and records nothing; stop() before
// any start, or then, gives the empty recording (44 bytes of WAV) and
// "complete". The whole recording stays in memory until stop (4 bytes per
// sample: about 10 MB for a minute at 44.1 kHz).
//
// The recorder keeps its encoder and its microphone.
class MicRecorder final : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString RECORDING = QStringLiteral("recording");
    static inline const QString COMPLETE = QStringLiteral("complete");

    explicit MicRecorder(audio::IAudioEncoderPtr encoder = nullptr,
                         std::shared_ptr<tk::Microphone> microphone = nullptr, unsigned gain = 100, unsigned rate = 44,
                         unsigned silenceLevel = 0, unsigned timeOut = 4000);
    ~MicRecorder() override;

    const std::shared_ptr<tk::Microphone>& microphone() const { return m_microphone; }
    void setMicrophone(const std::shared_ptr<tk::Microphone>& microphone);
    unsigned gain() const { return m_gain; }
    void setGain(unsigned gain) { m_gain = gain; }
    unsigned rate() const { return m_rate; }
    void setRate(unsigned rate) { m_rate = rate; }
    unsigned silenceLevel() const { return m_silenceLevel; }
    void setSilenceLevel(unsigned level) { m_silenceLevel = level; }
    const std::shared_ptr<rt::ByteArray>& output() const { return m_output; }
    const audio::IAudioEncoderPtr& encoder() const { return m_encoder; }

    void start();
    void stop();

    QString toString() const override;

private:
    void statusChanged(const rt::EventPtr& event);
    void sampleData(const rt::EventPtr& event);

    audio::IAudioEncoderPtr m_encoder;
    std::shared_ptr<tk::Microphone> m_microphone;
    unsigned m_gain;
    unsigned m_rate;
    unsigned m_silenceLevel;
    unsigned m_timeOut;
    std::int64_t m_timeOrigin = 0;
    QByteArray m_buffer;
    std::shared_ptr<rt::ByteArray> m_output;
    RecordingEventPtr m_recordingEvent;
    rt::EventPtr m_completeEvent;
    tk::Microphone* m_statusSubscribed = nullptr;
    bool m_recording = false;
};

using MicRecorderPtr = std::shared_ptr<MicRecorder>;

} // namespace os::ui::media
