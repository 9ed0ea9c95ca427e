/*
 * Gives tests a channel whose end they trigger by hand, with the same rules as a real one.
 */
#include "tk/media/FakeSoundChannel.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(FakeSoundChannel, "tk.media::FakeSoundChannel", b)
{
    b.base<rt::EventDispatcher>().implements<ISoundChannel>().method("stop", &FakeSoundChannel::stop);
}

FakeSoundChannel::FakeSoundChannel(Sound sound) : m_sound(std::move(sound)) {}
FakeSoundChannel::~FakeSoundChannel() = default;

void FakeSoundChannel::finish()
{
    // After stop() no event is sent, and a second finish() finds m_ended set.
    if (m_stopped || std::exchange(m_ended, true))
        return;
    dispatchEvent(rt::makeEvent<rt::Event>(SOUND_COMPLETE));
}

} // namespace tk
