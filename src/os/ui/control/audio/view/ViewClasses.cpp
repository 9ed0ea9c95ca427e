#include "os/ui/control/audio/view/ViewClasses.h"

#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "rt/core/Class.h"

namespace os::ui::control::audio::view {

void registerViewClasses()
{
    rt::registerClasses<AudioPlayerDisplay>();
}

} // namespace os::ui::control::audio::view
