#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/media/ISoundChannel.h"
#include "tk/media/Sound.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QBuffer;

namespace tk {

// A sound played on Qt Multimedia's audio sink at 44100 Hz, 16 bits (the
// sound is converted first). "soundComplete" follows once the sink has
// drained. Without an output device (or when the sink fails) the reason is
// logged and the sound ends on the next turn of the loop, so that whoever
// waits for the end is not left waiting.
class AudioSinkSoundChannel : public rt::EventDispatcher, public ISoundChannel {
    RT_OBJECT
public:
    explicit AudioSinkSoundChannel(const Sound& sound = {});
    ~AudioSinkSoundChannel() override;

    // Sounds play on the audio sink from now on.
    static void install();

    void stop() override;

private:
    void end();

    std::unique_ptr<QObject> m_context;
    QAudioSink* m_sink = nullptr;
    QBuffer* m_buffer = nullptr;
    bool m_done = false;
};

} // namespace tk
