/*
 * Registers the encoder interface together with its WAV implementation; a further encoder would
 * join the same list.
 */
#include "os/ui/media/audio/AudioClasses.h"

#include "os/ui/media/audio/IAudioEncoder.h"
#include "os/ui/media/audio/WavEncoder.h"
#include "rt/core/Class.h"

namespace os::ui::media::audio {

void registerAudioClasses()
{
    rt::registerClasses<IAudioEncoder, WavEncoder>();
}

} // namespace os::ui::media::audio
