#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"

namespace os::ui::media {

// The streaming player. For now it carries the state words that the player
// bar and the application controller compare with; playback comes with the
// media subsystem.
class MediaPlayer : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    static inline const QString PLAYING = QStringLiteral("playing");
    static inline const QString PAUSED = QStringLiteral("paused");

    MediaPlayer();
    ~MediaPlayer() override;
};

using MediaPlayerPtr = std::shared_ptr<MediaPlayer>;

} // namespace os::ui::media
