#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/media/ISoundChannel.h"
#include "tk/media/Sound.h"

namespace tk {

// A channel that plays nothing: it keeps the sound it was given and ends
// when a test calls finish(). The channel wherever no output is installed.
class FakeSoundChannel : public rt::EventDispatcher, public ISoundChannel {
    RT_OBJECT
public:
    explicit FakeSoundChannel(Sound sound = {});
    ~FakeSoundChannel() override;

    void stop() override { m_stopped = true; }

    // --- Test side
    const Sound& sound() const { return m_sound; }
    bool stopped() const { return m_stopped; }
    // The sound reaches its end: "soundComplete", unless stopped or ended before.
    void finish();

private:
    Sound m_sound;
    bool m_stopped = false;
    bool m_ended = false;
};

using FakeSoundChannelPtr = std::shared_ptr<FakeSoundChannel>;

} // namespace tk
