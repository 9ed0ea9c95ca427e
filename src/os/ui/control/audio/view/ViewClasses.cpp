/*
 * Registers the player bar, its scrub bar and the scrub bar's skins and data tip in one call, so
 * that a class added to this group belongs in the same list.
 */
#include "os/ui/control/audio/view/ViewClasses.h"

#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "os/ui/control/audio/view/MediaScruBar.h"
#include "os/ui/control/audio/view/ScrubBarSkin.h"
#include "os/ui/control/audio/view/ScrubBarThumbSkin.h"
#include "os/ui/control/audio/view/ScrubBarTrackSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::audio::view {

void registerViewClasses()
{
    rt::registerClasses<AudioPlayerDisplay, MediaScruBar, ScrubBarSkin, ScrubBarDataTip, ScrubBarThumbSkin,
                        ScrubBarTrackSkin>();
}

} // namespace os::ui::control::audio::view
