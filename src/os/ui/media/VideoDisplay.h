#pragma once

#include "tk/core/UIComponent.h"

namespace os::ui::media {

// The component of content items of kind "video", which the item factory
// makes. For now an empty component that takes its place in a layout; the
// display with its player comes with the media subsystem.
class VideoDisplay : public tk::UIComponent {
    RT_OBJECT
public:
    VideoDisplay();
    ~VideoDisplay() override;
};

using VideoDisplayPtr = std::shared_ptr<VideoDisplay>;

} // namespace os::ui::media
