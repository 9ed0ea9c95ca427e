#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"

namespace os::ui::media {

// The user-interface layer's media manager: the one the application plays
// and records through when the device layer brings no media manager of its
// own. For now it is the singleton alone; players, the recorder and stream
// publishing come with the media subsystem.
//
// Lifetime. getInstance() makes it on first call; the process keeps it.
class MediaManager : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    MediaManager();
    ~MediaManager() override;

    static std::shared_ptr<MediaManager> getInstance();
};

using MediaManagerPtr = std::shared_ptr<MediaManager>;

} // namespace os::ui::media
