#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/media/MediaPlayer.h"

namespace os::ui::media {

// The user-interface layer's media manager: the one the application plays
// and records through when the device layer brings no media manager of its
// own. It lends out the players: `streamingMediaPlayer` is made by
// createStreamingMediaPlayer() on first read, getMediaPlayer() gives it
// whatever the selector, and `mediaPlayer`, the player used by default, is
// getMediaPlayer()'s on first read until another is set (none set makes the
// next read take it again). The recorder and stream publishing come with
// the media subsystem.
//
// Lifetime. getInstance() makes it on first call; the process keeps it, and
// it keeps the players it made or was given.
class MediaManager : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    MediaManager();
    ~MediaManager() override;

    static std::shared_ptr<MediaManager> getInstance();

    MediaPlayerPtr streamingMediaPlayer() const;
    void setStreamingMediaPlayer(const MediaPlayerPtr& player) { m_streamingMediaPlayer = player; }
    MediaPlayerPtr mediaPlayer() const;
    void setMediaPlayer(const MediaPlayerPtr& player) { m_mediaPlayer = player; }
    // The player for a caller; the selector is for managers that have several kinds.
    virtual MediaPlayerPtr getMediaPlayer(const rt::Value& selector = rt::Value::null()) const;
    virtual MediaPlayerPtr createStreamingMediaPlayer() const;

private:
    mutable MediaPlayerPtr m_streamingMediaPlayer;
    mutable MediaPlayerPtr m_mediaPlayer;
};

using MediaManagerPtr = std::shared_ptr<MediaManager>;

} // namespace os::ui::media
