#include "os/ui/media/MediaClasses.h"

#include "os/ui/media/MediaManager.h"
#include "os/ui/media/MediaPlayer.h"
#include "os/ui/media/VideoDisplay.h"
#include "rt/core/Class.h"

namespace os::ui::media {

void registerMediaClasses()
{
    rt::registerClasses<MediaManager, MediaPlayer, VideoDisplay>();
}

} // namespace os::ui::media
