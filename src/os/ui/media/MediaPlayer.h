#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"

namespace os::ui::media {

// The streaming player. For now it keeps what it is asked to play and the
// caller's record of it, and carries the state words that the player bar
// and the application controller compare with; the playback engine comes
// with the media subsystem, so `state` stays "uninitialized".
//
// `source` and `metadata` announce a change as "propertyChange".
class MediaPlayer : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    static inline const QString UNINITIALIZED = QStringLiteral("uninitialized");
    static inline const QString PLAYING = QStringLiteral("playing");
    static inline const QString PAUSED = QStringLiteral("paused");

    MediaPlayer();
    ~MediaPlayer() override;

    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    const rt::Value& metadata() const { return m_metadata; }
    void setMetadata(const rt::Value& metadata);
    const QString& state() const { return m_state; }

    // A given source (neither none nor empty text) replaces `source`, a
    // given metadata `metadata`; then what `source` names plays.
    void play(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null());

private:
    rt::Value m_source = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    QString m_state = UNINITIALIZED;
};

using MediaPlayerPtr = std::shared_ptr<MediaPlayer>;

} // namespace os::ui::media
