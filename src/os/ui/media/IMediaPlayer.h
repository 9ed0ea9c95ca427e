#pragma once

#include "rt/core/Value.h"
#include "rt/events/IEventDispatcher.h"
#include "tk/media/MediaPlayer.h"

namespace tk {
class UIComponent;
}

namespace os::ui::media {

// The contract of every player of the application: the streaming player
// (MediaPlayer), the player over the application's video display
// (UiMediaDisplay) and the device's native player. The player bar and the
// application controller use its state words as their own status values.
// Times are in seconds.
class IMediaPlayer : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    // The toolkit player's words.
    static inline const QString& UNINITIALIZED = tk::MediaPlayer::UNINITIALIZED;
    static inline const QString& LOADING = tk::MediaPlayer::LOADING;
    static inline const QString& READY = tk::MediaPlayer::READY;
    static inline const QString& PLAYING = tk::MediaPlayer::PLAYING;
    static inline const QString& PAUSED = tk::MediaPlayer::PAUSED;
    static inline const QString& BUFFERING = tk::MediaPlayer::BUFFERING;
    static inline const QString& PLAYBACK_ERROR = tk::MediaPlayer::PLAYBACK_ERROR;

    ~IMediaPlayer() override = default;

    // The player's visual, and the component show() and hide() work on.
    virtual std::shared_ptr<tk::UIComponent> element() const = 0;
    virtual void setElement(const std::shared_ptr<tk::UIComponent>& element) = 0;
    virtual std::shared_ptr<tk::UIComponent> container() const = 0;
    virtual void setContainer(const std::shared_ptr<tk::UIComponent>& container) = 0;
    virtual QString streamType() const = 0;
    virtual void setStreamType(const QString& type) = 0;
    virtual QString mediaType() const = 0;
    virtual void setMediaType(const QString& type) = 0;
    virtual rt::Value source() const = 0;
    virtual void setSource(const rt::Value& source) = 0;
    virtual rt::Value metadata() const = 0;
    virtual void setMetadata(const rt::Value& metadata) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    virtual double currentTime() const = 0;
    virtual void setCurrentTime(double seconds) = 0;
    virtual double duration() const = 0;
    virtual void setDuration(double seconds) = 0;

    virtual bool isSeekable() = 0;
    virtual bool isPlaying() = 0;
    virtual void seek(double seconds) = 0;
    // Plays, or resumes paused media.
    virtual void play(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null()) = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

using IMediaPlayerPtr = std::shared_ptr<IMediaPlayer>;

} // namespace os::ui::media
