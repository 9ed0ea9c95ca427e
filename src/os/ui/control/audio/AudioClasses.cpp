/*
 * Hands the audio manager, the video display and its player wrapper to the class registry in a
 * single call.
 */
#include "os/ui/control/audio/AudioClasses.h"

#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/UiMediaDisplay.h"
#include "os/ui/control/audio/UiVideoDisplay.h"
#include "rt/core/Class.h"

namespace os::ui::control::audio {

void registerAudioClasses()
{
    rt::registerClasses<AudioManager, UiVideoDisplay, UiMediaDisplay>();
}

} // namespace os::ui::control::audio
