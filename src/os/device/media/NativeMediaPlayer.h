#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/media/IMediaPlayer.h"

namespace rt {
class Timer;
}

namespace os::device::media {

// The media manager's native player: a remote control of the native media
// player shown over the app (MediaPlayerContext::instance()), which every
// operation calls; `streamType` and `mediaType` are kept for the contract
// and never sent.
//
// play(source, metadata) keeps what it is given and, when the player has a
// source, asks the context to play it as text; once the context agrees,
// `state` becomes "playing", "playerStatusChanged" carries "playing" and
// the play-seconds count starts (unless it runs). A start the context
// refuses changes nothing and is logged. pause() sets "paused" from any
// state (the count goes on); stop() works only while "playing": "stopped",
// the count stopped and set back to 0. Every 1000 ms of the count,
// "playerTimeChanged" carries the new number of seconds (ActionEvents).
//
// `source`: setting the value it has does nothing; a JSON text is read into
// a kernel Variant whose value becomes the source; any other value is kept
// as it is. `element` is a plain component made on first read, `container`
// the top-level application on first read (held weakly).
//
// The media manager keeps the player; the player keeps its timer.
class NativeMediaPlayer : public kernel::event::OnDemandEventDispatcher, public virtual ui::media::IMediaPlayer {
    RT_OBJECT
public:
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString PLAYING = QStringLiteral("playing");
    static inline const QString STOPPED = QStringLiteral("stopped");
    static inline const QString PAUSED = QStringLiteral("paused");
    static inline const QString PLAYER_STATUS_CHANGED = QStringLiteral("playerStatusChanged");
    static inline const QString PLAY_TIMER_CHANGED = QStringLiteral("playerTimeChanged");
    static constexpr int TICK_MS = 1000;

    NativeMediaPlayer();
    ~NativeMediaPlayer() override;

    std::shared_ptr<tk::UIComponent> element() const override;
    void setElement(const std::shared_ptr<tk::UIComponent>& element) override;
    std::shared_ptr<tk::UIComponent> container() const override;
    void setContainer(const std::shared_ptr<tk::UIComponent>& container) override;
    QString streamType() const override { return m_streamType; }
    void setStreamType(const QString& type) override { m_streamType = type; }
    QString mediaType() const override { return m_mediaType; }
    void setMediaType(const QString& type) override { m_mediaType = type; }
    rt::Value source() const override { return m_source; }
    void setSource(const rt::Value& source) override;
    rt::Value metadata() const override { return m_metadata; }
    void setMetadata(const rt::Value& metadata) override { m_metadata = metadata; }
    QString state() const override { return m_state; }
    void setState(const QString& state) override;
    double currentTime() const override;
    void setCurrentTime(double seconds) override;
    double duration() const override;
    void setDuration(double /*seconds*/) override {}
    // Seconds counted since the last start from "stopped".
    int elapsed() const { return m_elapsed; }

    bool isSeekable() override;
    bool isPlaying() override;
    void seek(double /*seconds*/) override {}
    void play(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null()) override;
    void pause() override;
    void stop() override;
    void show() override;
    void hide() override;
    int getState();

private:
    void tick(const rt::EventPtr& event);
    void raiseStatus(const QString& status);

    mutable std::shared_ptr<tk::UIComponent> m_element;
    mutable std::weak_ptr<tk::UIComponent> m_container;
    mutable bool m_containerTaken = false;
    QString m_streamType = QStringLiteral("live");
    QString m_mediaType = QStringLiteral("video");
    rt::Value m_source = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    QString m_state = STOPPED;
    int m_elapsed = 0;
    std::shared_ptr<rt::Timer> m_timer;
};

using NativeMediaPlayerPtr = std::shared_ptr<NativeMediaPlayer>;

} // namespace os::device::media
