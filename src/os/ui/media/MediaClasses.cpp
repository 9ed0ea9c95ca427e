#include "os/ui/media/MediaClasses.h"

#include "os/ui/media/IMediaPlayer.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/media/MediaPlayer.h"
#include "os/ui/media/MediaPlayerNetLoader.h"
#include "os/ui/media/SoundPlayManager.h"
#include "os/ui/media/VideoDisplay.h"
#include "rt/core/Class.h"

namespace os::ui::media {

void registerMediaClasses()
{
    rt::registerClasses<IMediaPlayer, MediaManager, MediaPlayer, MediaPlayerNetLoader, VideoDisplay,
                        SoundPlayManager>();
}

} // namespace os::ui::media
