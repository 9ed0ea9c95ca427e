/*
 * Gathers microphone samples between start() and stop() and hands them to an encoder in one piece.
 * start() sets up the device and subscribes, sampleData() appends each batch as raw float bytes,
 * and stop() unsubscribes, encodes and announces the end. The flag m_recording pairs each
 * startCapture() with one stopCapture(), whether that comes from stop() or from the destructor.
 */
#include "os/ui/media/MicRecorder.h"

#include "os/ui/media/audio/WavEncoder.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/events/StatusEvent.h"
#include "rt/log/Logger.h"
#include "rt/loop/Loop.h"
#include "tk/media/Microphone.h"
#include "tk/media/SampleDataEvent.h"

namespace os::ui::media {

RT_DEFINE_CLASS(MicRecorder, "os.ui.media::MicRecorder", b)
{
    b.base<rt::EventDispatcher>()
        .property("microphone", &MicRecorder::microphone, &MicRecorder::setMicrophone)
        .property("gain", &MicRecorder::gain, &MicRecorder::setGain)
        .property("rate", &MicRecorder::rate, &MicRecorder::setRate)
        .property("silenceLevel", &MicRecorder::silenceLevel, &MicRecorder::setSilenceLevel)
        .property("output", &MicRecorder::output)
        .method("start", &MicRecorder::start)
        .method("stop", &MicRecorder::stop);
}

namespace {
const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("MicRecorder"));
    return logger;
}
} // namespace

// A null encoder is replaced by a WavEncoder, which lets stop() use m_encoder without a test. The
// two events are made once here; a listener that keeps the recording event will see its time
// change with later batches.
MicRecorder::MicRecorder(audio::IAudioEncoderPtr encoder, std::shared_ptr<tk::Microphone> microphone, unsigned gain,
                         unsigned rate, unsigned silenceLevel, unsigned timeOut)
    : m_encoder(encoder ? std::move(encoder) : rt::make<audio::WavEncoder>()),
      m_microphone(std::move(microphone)),
      m_gain(gain),
      m_rate(rate),
      m_silenceLevel(silenceLevel),
      m_timeOut(timeOut),
      m_recordingEvent(rt::makeEvent<RecordingEvent>(RECORDING)),
      m_completeEvent(rt::makeEvent<rt::Event>(COMPLETE))
{
}

MicRecorder::~MicRecorder()
{
    if (m_microphone) {
        m_microphone->removeEventListener(tk::SampleDataEvent::SAMPLE_DATA,
                                          rt::Listener(this, &MicRecorder::sampleData));
        // The raw pointer is only compared, not followed: it tells whether the current microphone
        // is the one that carries the status listener.
        if (m_statusSubscribed == m_microphone.get())
            m_microphone->removeEventListener(rt::StatusEvent::STATUS, rt::Listener(this, &MicRecorder::statusChanged));
        if (m_recording)
            m_microphone->stopCapture();
    }
}

void MicRecorder::setMicrophone(const std::shared_ptr<tk::Microphone>& microphone)
{
    m_microphone = microphone;
}

void MicRecorder::start()
{
    if (!m_microphone)
        m_microphone = tk::Microphone::getMicrophone();
    m_buffer.clear();
    m_timeOrigin = rt::Loop::now();
    if (!m_microphone) {
        log().warn(QStringLiteral("no microphone: nothing is recorded"));
        return;
    }
    m_microphone->setSilenceLevel(m_silenceLevel, int(m_timeOut));
    m_microphone->setGain(m_gain);
    m_microphone->setRate(int(m_rate));
    // A second start() on the same microphone must not subscribe to its status again.
    if (m_statusSubscribed != m_microphone.get()) {
        m_microphone->addEventListener(rt::StatusEvent::STATUS, rt::Listener(this, &MicRecorder::statusChanged));
        m_statusSubscribed = m_microphone.get();
    }
    m_microphone->addEventListener(tk::SampleDataEvent::SAMPLE_DATA, rt::Listener(this, &MicRecorder::sampleData));
    // Set before the capture starts, so that a stop() reached from within startCapture() would
    // still end it.
    m_recording = true;
    m_microphone->startCapture();
}

void MicRecorder::stop()
{
    if (m_microphone) {
        // Unsubscribing first keeps a batch raised by stopCapture() out of the buffer.
        m_microphone->removeEventListener(tk::SampleDataEvent::SAMPLE_DATA,
                                          rt::Listener(this, &MicRecorder::sampleData));
        // The exchange clears the flag as it reads it, so a repeated stop() does not stop the
        // capture twice.
        if (std::exchange(m_recording, false))
            m_microphone->stopCapture();
    }
    // The default WavEncoder returns the same ByteArray each time, so a later stop() overwrites
    // the bytes of the recording before; copy them to keep them.
    m_output = m_encoder->encode(m_buffer, 1);
    m_buffer.clear();
    dispatchEvent(m_completeEvent);
}

void MicRecorder::statusChanged(const rt::EventPtr&)
{
    // If the status changes 1500 ms after start(), a batch at 2000 ms reports a time of 500.
    m_timeOrigin = rt::Loop::now();
}

void MicRecorder::sampleData(const rt::EventPtr& event)
{
    m_recordingEvent->setTime(double(rt::Loop::now() - m_timeOrigin));
    dispatchEvent(m_recordingEvent);
    const auto& samples = static_cast<const tk::SampleDataEvent&>(*event).samples();
    // The bytes keep the machine's float layout, which is what the encoder expects. A batch of
    // 2048 samples adds 8192 bytes.
    m_buffer.append(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(float)));
}

QString MicRecorder::toString() const
{
    // Chained arg() calls search the text again each time, so the free-form name goes last: a "%1"
    // inside it is not taken for a placeholder.
    return QStringLiteral("[MicRecorder gain=%1 rate=%2 silenceLevel=%3 timeOut=%4 microphone:%5]")
        .arg(m_gain)
        .arg(m_rate)
        .arg(m_silenceLevel)
        .arg(m_timeOut)
        .arg(m_microphone ? m_microphone->name() : QStringLiteral("null"));
}

} // namespace os::ui::media
