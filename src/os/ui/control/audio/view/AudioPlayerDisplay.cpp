#include "os/ui/control/audio/view/AudioPlayerDisplay.h"

#include "rt/core/Class.h"

namespace os::ui::control::audio::view {

RT_DEFINE_CLASS(AudioPlayerDisplay, "os.ui.control.audio.view::AudioPlayerDisplay", b)
{
    b.base<tk::Group>()
        .property("source", &AudioPlayerDisplay::source, &AudioPlayerDisplay::setSource)
        .property("metadata", &AudioPlayerDisplay::metadata, &AudioPlayerDisplay::setMetadata)
        .property("playStatus", &AudioPlayerDisplay::playStatus, &AudioPlayerDisplay::setPlayStatus);
}

AudioPlayerDisplay::AudioPlayerDisplay() = default;
AudioPlayerDisplay::~AudioPlayerDisplay() = default;

void AudioPlayerDisplay::setSource(const rt::Value& source)
{
    assign(m_source, source, QStringLiteral("source"), {}, tk::Equality::Strict);
}

void AudioPlayerDisplay::setMetadata(const rt::Value& metadata)
{
    assign(m_metadata, metadata, QStringLiteral("metadata"), {}, tk::Equality::Strict);
}

void AudioPlayerDisplay::setPlayStatus(const QString& status)
{
    assign(m_playStatus, status, QStringLiteral("playStatus"));
}

} // namespace os::ui::control::audio::view
