/*
 * Plays one sound through a QAudioSink and turns the sink's state changes into a single
 * "soundComplete". The constructor starts playback at once, or schedules the end when there is no
 * usable device. From then on the sink's signal leads to end(), which dispatches, while stop()
 * silences the sink without an event. Both go through m_done, so whichever comes first decides the
 * outcome.
 */
#include "tk/media/AudioSinkSoundChannel.h"

#include "rt/core/Class.h"
#include "rt/log/Logger.h"
#include "rt/loop/Guarded.h"
#include "tk/media/SoundChannelFactory.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

namespace tk {

RT_DEFINE_CLASS(AudioSinkSoundChannel, "tk.media::AudioSinkSoundChannel", b)
{
    b.base<rt::EventDispatcher>().implements<ISoundChannel>().method("stop", &AudioSinkSoundChannel::stop);
}

namespace {
const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("AudioSinkSoundChannel"));
    return logger;
}
} // namespace

AudioSinkSoundChannel::AudioSinkSoundChannel(const Sound& sound) : m_context(std::make_unique<QObject>())
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(Sound::OUTPUT_RATE);
    // A sound without channels, such as a default one, is opened as mono, because a format with
    // zero channels is not valid.
    format.setChannelCount(sound.channels() > 0 ? sound.channels() : 1);
    format.setSampleFormat(QAudioFormat::Int16);
    QString failure;
    if (device.isNull())
        failure = QStringLiteral("no audio output device");
    else if (!device.isFormatSupported(format))
        failure =
            QStringLiteral("the output device takes no 16-bit %1-channel sound at 44100 Hz").arg(format.channelCount());
    if (!failure.isEmpty()) {
        log().warn(QStringLiteral("clip not played: {0}"), failure);
        // Nobody can listen before the constructor returns, so the end waits for the loop. With
        // m_context as the receiver, the timer is dropped if the channel dies first.
        QTimer::singleShot(0, m_context.get(), [this] { end(); });
        return;
    }
    m_buffer = new QBuffer(m_context.get());
    m_buffer->setData(sound.toOutputPcm());
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, format, m_context.get());
    QObject::connect(m_sink, &QAudioSink::stateChanged, m_context.get(), [this](QAudio::State state) {
        // The sink turns idle when the buffer has no more data, which is the normal end of the
        // clip.
        if (state == QAudio::IdleState)
            end();
        else if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
            log().warn(QStringLiteral("clip stopped: the output failed ({0})"), int(m_sink->error()));
            end();
        }
    });
    m_sink->start(m_buffer);
}

AudioSinkSoundChannel::~AudioSinkSoundChannel()
{
    // Set before stopping, so that a state change raised by stop() finds end() already closed and
    // dispatches nothing from a dying object.
    m_done = true;
    if (m_sink)
        m_sink->stop();
}

void AudioSinkSoundChannel::install()
{
    SoundChannelFactory::setMaker([](const Sound& sound) { return rt::make<AudioSinkSoundChannel>(sound); });
}

void AudioSinkSoundChannel::stop()
{
    if (std::exchange(m_done, true))
        return;
    if (m_sink)
        m_sink->stop();
}

void AudioSinkSoundChannel::end()
{
    if (std::exchange(m_done, true))
        return;
    if (m_sink)
        m_sink->stop();
    // A listener may release the last outside reference to the channel, so this one keeps it alive
    // until the dispatch returns.
    const auto keep = self<AudioSinkSoundChannel>();
    rt::runGuarded("sound channel", SOUND_COMPLETE,
                   [this] { dispatchEvent(rt::makeEvent<rt::Event>(SOUND_COMPLETE)); });
}

} // namespace tk
