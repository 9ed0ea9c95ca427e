#include "os/ui/media/MediaPlayer.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Class.h"

namespace os::ui::media {

RT_DEFINE_CLASS(MediaPlayer, "os.ui.media::MediaPlayer", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .property("source", &MediaPlayer::source, &MediaPlayer::setSource)
        .property("metadata", &MediaPlayer::metadata, &MediaPlayer::setMetadata)
        .property("state", &MediaPlayer::state)
        .method("play", &MediaPlayer::play);
}

using kernel::event::ChangeNotifier;

MediaPlayer::MediaPlayer() = default;
MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setSource(const rt::Value& source)
{
    ChangeNotifier::propertyChange(*this, m_source, source, QStringLiteral("source"), ChangeNotifier::Equality::Strict);
}

void MediaPlayer::setMetadata(const rt::Value& metadata)
{
    ChangeNotifier::propertyChange(*this, m_metadata, metadata, QStringLiteral("metadata"),
                                   ChangeNotifier::Equality::Strict);
}

void MediaPlayer::play(const rt::Value& source, const rt::Value& metadata)
{
    if (!source.isNullish() && !(source.isString() && source.stringValue().isEmpty()))
        setSource(source);
    if (!metadata.isNullish())
        setMetadata(metadata);
}

} // namespace os::ui::media
