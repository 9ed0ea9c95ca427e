/*
 * Keeps one shared current player for the application and decides how a value given as player is
 * stored. setMediaPlayer() sends a video display through createVideoPlayer(), which puts the
 * wrapper in its place, and stores other values directly. The wrapper is made on first need and
 * used again afterwards.
 */
#include "os/ui/control/audio/AudioManager.h"

#include "os/ui/control/audio/UiMediaDisplay.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::control::audio {

RT_DEFINE_CLASS(AudioManager, "os.ui.control.audio::AudioManager", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .property("mediaPlayer", &AudioManager::mediaPlayer, &AudioManager::setMediaPlayer)
        .property("uiMediaPlayer", &AudioManager::uiMediaPlayer)
        .property("externalMediaPlayer", &AudioManager::externalMediaPlayer)
        .property("mediaType", &AudioManager::mediaType, &AudioManager::setMediaType)
        .property("streamType", &AudioManager::streamType, &AudioManager::setStreamType)
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::toValue(AudioManager::getInstance()); });
}

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

std::shared_ptr<AudioManager> AudioManager::getInstance()
{
    static std::shared_ptr<AudioManager> instance;
    // The callback given to Singletons empties this pointer, and the next call then makes a new
    // manager.
    if (!instance) {
        instance = rt::make<AudioManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void AudioManager::setMediaPlayer(const rt::Value& player)
{
    // Compared as rt::Object pointers, because the stored player is held by its interface. A null
    // player skips this test and clears the current one below.
    if (player.objectPtr() && player.objectPtr() == dynamic_cast<rt::Object*>(m_mediaPlayer.get()))
        return;
    // This path leaves m_externalMediaPlayer as it was, so it may still name an earlier player.
    if (const auto display = player.as<UiVideoDisplay>()) {
        m_mediaPlayer = createVideoPlayer(display);
        return;
    }
    m_mediaPlayer = player.as<media::IMediaPlayer>();
    m_externalMediaPlayer = player.isUndefined() ? rt::Value::null() : player;
}

media::IMediaPlayerPtr AudioManager::createVideoPlayer(const std::shared_ptr<UiVideoDisplay>& display)
{
    if (!m_uiMediaPlayer) {
        m_uiMediaPlayer = rt::make<UiMediaDisplay>();
        // The display is handed over only when the wrapper is made; on later calls the argument is
        // not used.
        m_uiMediaPlayer->setMediaPlayer(display);
    }
    return m_uiMediaPlayer;
}

void AudioManager::setMediaType(const QString& type)
{
    util::Changes::propertyChange(*this, m_mediaType, type, QStringLiteral("mediaType"));
}

void AudioManager::setStreamType(const QString& type)
{
    util::Changes::propertyChange(*this, m_streamType, type, QStringLiteral("streamType"));
}

} // namespace os::ui::control::audio
