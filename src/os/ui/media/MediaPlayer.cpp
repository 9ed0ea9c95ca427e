#include "os/ui/media/MediaPlayer.h"

#include "rt/core/Class.h"

namespace os::ui::media {

RT_DEFINE_CLASS(MediaPlayer, "os.ui.media::MediaPlayer", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>();
}

MediaPlayer::MediaPlayer() = default;
MediaPlayer::~MediaPlayer() = default;

} // namespace os::ui::media
