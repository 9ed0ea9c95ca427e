#include "os/ui/media/VideoDisplay.h"

#include "rt/core/Class.h"

namespace os::ui::media {

RT_DEFINE_CLASS(VideoDisplay, "os.ui.media::VideoDisplay", b)
{
    b.base<tk::UIComponent>();
}

VideoDisplay::VideoDisplay() = default;
VideoDisplay::~VideoDisplay() = default;

} // namespace os::ui::media
