#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/media/IMediaPlayer.h"

namespace os::ui::control::audio {

class UiMediaDisplay;
class UiVideoDisplay;

// The one audio manager of the application: it holds the current player,
// through which the player bar plays, pauses and seeks. Screens make
// current the media manager's streaming player (live radio) or the
// application's video display (recorded programmes): a display is wrapped
// once, by the first one given, in a UiMediaDisplay (`uiMediaPlayer`) that
// stays the wrapper for life, whichever display comes later. Any other
// value becomes current as it is and is kept as `externalMediaPlayer`.
// `mediaType` ("audio", ...) and `streamType` ("live", ...) describe the
// current playback; nothing reads them into a player. The manager raises
// no event of its own; the two descriptions announce "propertyChange".
//
// Lifetime. getInstance() makes it on first call; the process keeps it,
// and it keeps its players.
class AudioManager : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    AudioManager();
    ~AudioManager() override;

    static std::shared_ptr<AudioManager> getInstance();

    const media::IMediaPlayerPtr& mediaPlayer() const { return m_mediaPlayer; }
    // An IMediaPlayer, a UiVideoDisplay or none.
    void setMediaPlayer(const rt::Value& player);
    const std::shared_ptr<UiMediaDisplay>& uiMediaPlayer() const { return m_uiMediaPlayer; }
    const rt::Value& externalMediaPlayer() const { return m_externalMediaPlayer; }

    const QString& mediaType() const { return m_mediaType; }
    void setMediaType(const QString& type);
    const QString& streamType() const { return m_streamType; }
    void setStreamType(const QString& type);

private:
    media::IMediaPlayerPtr createVideoPlayer(const std::shared_ptr<UiVideoDisplay>& display);

    media::IMediaPlayerPtr m_mediaPlayer;
    std::shared_ptr<UiMediaDisplay> m_uiMediaPlayer;
    rt::Value m_externalMediaPlayer = rt::Value::null();
    QString m_mediaType;
    QString m_streamType;
};

using AudioManagerPtr = std::shared_ptr<AudioManager>;

} // namespace os::ui::control::audio
