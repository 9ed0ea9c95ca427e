#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"

namespace os::ui::control::audio {

// The one audio manager of the application, which will hold the current
// player. For now it carries what describes the current playback: its media
// type ("audio", ...) and stream type ("live", ...), each announced as
// "propertyChange".
//
// Lifetime. getInstance() makes it on first call; the process keeps it.
class AudioManager : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    AudioManager();
    ~AudioManager() override;

    static std::shared_ptr<AudioManager> getInstance();

    const QString& mediaType() const { return m_mediaType; }
    void setMediaType(const QString& type);
    const QString& streamType() const { return m_streamType; }
    void setStreamType(const QString& type);

private:
    QString m_mediaType;
    QString m_streamType;
};

using AudioManagerPtr = std::shared_ptr<AudioManager>;

} // namespace os::ui::control::audio
