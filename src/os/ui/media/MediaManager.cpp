#include "os/ui/media/MediaManager.h"

#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::media {

RT_DEFINE_CLASS(MediaManager, "os.ui.media::MediaManager", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::toValue(MediaManager::getInstance()); })
        .property("streamingMediaPlayer", &MediaManager::streamingMediaPlayer, &MediaManager::setStreamingMediaPlayer)
        .property("mediaPlayer", &MediaManager::mediaPlayer, &MediaManager::setMediaPlayer)
        .method("getMediaPlayer", &MediaManager::getMediaPlayer)
        .method("createStreamingMediaPlayer", &MediaManager::createStreamingMediaPlayer);
}

MediaManager::MediaManager() = default;
MediaManager::~MediaManager() = default;

std::shared_ptr<MediaManager> MediaManager::getInstance()
{
    static std::shared_ptr<MediaManager> instance;
    if (!instance) {
        instance = rt::make<MediaManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

MediaPlayerPtr MediaManager::streamingMediaPlayer() const
{
    if (!m_streamingMediaPlayer)
        m_streamingMediaPlayer = createStreamingMediaPlayer();
    return m_streamingMediaPlayer;
}

MediaPlayerPtr MediaManager::mediaPlayer() const
{
    if (!m_mediaPlayer)
        m_mediaPlayer = getMediaPlayer();
    return m_mediaPlayer;
}

MediaPlayerPtr MediaManager::getMediaPlayer(const rt::Value& /*selector*/) const
{
    return streamingMediaPlayer();
}

MediaPlayerPtr MediaManager::createStreamingMediaPlayer() const
{
    return rt::make<MediaPlayer>();
}

} // namespace os::ui::media
