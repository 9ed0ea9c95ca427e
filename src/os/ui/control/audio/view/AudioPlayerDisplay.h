#pragma once

#include "tk/containers/Group.h"

namespace os::ui::control::audio::view {

// The audio player bar. For now it holds what is set from outside: `source`
// (what it plays), `metadata` (what it shows) and `playStatus` ("playing",
// "paused" or "uninitialized", the default), each announced as
// "propertyChange"; `visible` shows or hides it. The bar's controls come with
// the media subsystem.
class AudioPlayerDisplay : public tk::Group {
    RT_OBJECT
public:
    static inline const QString UNINITIALIZED = QStringLiteral("uninitialized");

    AudioPlayerDisplay();
    ~AudioPlayerDisplay() override;

    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    const rt::Value& metadata() const { return m_metadata; }
    void setMetadata(const rt::Value& metadata);
    const QString& playStatus() const { return m_playStatus; }
    void setPlayStatus(const QString& status);

private:
    rt::Value m_source = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    QString m_playStatus = UNINITIALIZED;
};

using AudioPlayerDisplayPtr = std::shared_ptr<AudioPlayerDisplay>;

} // namespace os::ui::control::audio::view
