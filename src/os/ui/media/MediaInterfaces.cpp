// The class records of this folder's interfaces.
#include "os/ui/media/IMediaManager.h"
#include "os/ui/media/IMediaPlayer.h"
#include "rt/core/Class.h"

namespace os::ui::media {

RT_DEFINE_INTERFACE(IMediaPlayer, "os.ui.media::IMediaPlayer", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IMediaManager, "os.ui.media::IMediaManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::ui::media
