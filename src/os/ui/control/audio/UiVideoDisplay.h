#pragma once

#include "tk/media/VideoDisplay.h"

namespace os::ui::control::audio {

// The application's video display, which the home screen places and
// registers as the application's video player: the toolkit's video display
// that lets its inner media player and container be reached. The audio
// manager wraps it for the playback of recorded programmes.
class UiVideoDisplay : public tk::VideoDisplay {
    RT_OBJECT
public:
    UiVideoDisplay();
    ~UiVideoDisplay() override;

    const tk::MediaContainerPtr& mediaContainer() const { return videoContainer(); }
    const tk::MediaPlayerPtr& mediaPlayer() const { return videoPlayer(); }
};

using UiVideoDisplayPtr = std::shared_ptr<UiVideoDisplay>;

} // namespace os::ui::control::audio
