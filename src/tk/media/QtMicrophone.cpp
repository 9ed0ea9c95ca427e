/*
 * Captures sound from a Qt audio device and passes it on as batches of float samples.
 * startCapture() builds a new source from the current settings, its device signals readyRead, and
 * readSamples() turns the bytes into an event unless the sound has been quiet too long. Source and
 * input pointers are set and cleared together, and a null source means no capture is running.
 */
#include "tk/media/QtMicrophone.h"

#include "rt/core/Class.h"
#include "rt/events/StatusEvent.h"
#include "rt/loop/Guarded.h"
#include "rt/loop/Loop.h"
#include "tk/media/SampleDataEvent.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <cmath>
#include <cstring>

namespace tk {

RT_DEFINE_CLASS(QtMicrophone, "tk.media::QtMicrophone", b)
{
    b.base<Microphone>();
}

QtMicrophone::QtMicrophone(const QAudioDevice& device) : m_device(device), m_context(std::make_unique<QObject>()) {}

QtMicrophone::~QtMicrophone()
{
    if (m_source)
        m_source->stop();
}

void QtMicrophone::install()
{
    Microphone::setMaker([](int index) -> MicrophonePtr {
        // The list is read at each call, so indexes follow the devices present then. With two
        // inputs, 1 gives the second and 2 gives null.
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        if (index < 0) {
            const QAudioDevice device = QMediaDevices::defaultAudioInput();
            return device.isNull() ? nullptr : rt::make<QtMicrophone>(device);
        }
        return index < inputs.size() ? rt::make<QtMicrophone>(inputs[index]) : nullptr;
    });
}

void QtMicrophone::startCapture()
{
    // Ends a running capture, so that two sources never run at once and a restart picks up changed
    // settings.
    stopCapture();
    QAudioFormat format;
    format.setSampleRate(sampleRateOf(rate()));
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    m_source = new QAudioSource(m_device, format, m_context.get());
    // Qt's volume runs from 0 to 1: the default gain of 50 becomes 0.5, and 150 is held at 1.
    m_source->setVolume(std::clamp(gain(), 0.0, 100.0) / 100.0);
    // Connected before start(), so the first change to active is not missed. A stop without an
    // error reports nothing.
    QObject::connect(m_source, &QAudioSource::stateChanged, m_context.get(), [this](QAudio::State state) {
        if (state == QAudio::ActiveState)
            report(UNMUTED);
        else if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError)
            report(MUTED);
    });
    // Minus one means no quiet stretch is running; one left from an earlier capture must not
    // count.
    m_quietSince = -1;
    m_input = m_source->start();
    if (m_input)
        QObject::connect(m_input, &QIODevice::readyRead, m_context.get(), [this] { readSamples(); });
}

void QtMicrophone::stopCapture()
{
    if (!m_source)
        return;
    m_source->stop();
    // Deletion waits for the event loop, because a listener may call this from within one of the
    // source's own signals.
    m_source->deleteLater();
    m_source = nullptr;
    m_input = nullptr;
}

void QtMicrophone::report(const QString& code)
{
    rt::runGuarded("microphone", rt::StatusEvent::STATUS, [&] {
        dispatchEvent(
            rt::makeEvent<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, code, QStringLiteral("status")));
    });
}

void QtMicrophone::readSamples()
{
    if (!m_input)
        return;
    const QByteArray bytes = m_input->readAll();
    std::vector<float> samples(std::size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    if (samples.empty())
        return;
    // Silence: below the level for longer than the time-out pauses the batches.
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::fabs(s));
    // Samples run from -1 to 1 and the level from 0 to 100, so a peak of 0.05 counts as 5 and is
    // quiet at the default level of 10.
    if (silenceLevel() > 0 && peak * 100 < silenceLevel()) {
        if (m_quietSince < 0)
            m_quietSince = rt::Loop::now();
        // Quiet batches are still sent until the time-out is reached. With 2000 and a stretch
        // begun at 5000, a batch at 6900 goes out and one at 7000 does not.
        if (rt::Loop::now() - m_quietSince >= silenceTimeout())
            return;
    } else {
        // One loud batch ends the stretch, and the time-out starts anew with the next quiet one.
        m_quietSince = -1;
    }
    rt::runGuarded("microphone", SampleDataEvent::SAMPLE_DATA, [&] {
        dispatchEvent(rt::makeEvent<SampleDataEvent>(SampleDataEvent::SAMPLE_DATA, std::move(samples)));
    });
}

} // namespace tk
