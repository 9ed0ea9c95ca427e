#pragma once

#include "rt/core/Value.h"
#include "tk/core/UIComponent.h"
#include "tk/media/MediaContainer.h"
#include "tk/media/MediaFactory.h"
#include "tk/media/MediaPlayer.h"

namespace tk {

// The toolkit's video display: it plays one source through an inner media
// player and shows it in an inner media container that fills the display.
// `source` is an address text, a media resource (address or dynamic
// streaming) or none; each new source makes an element through the
// standard media factory, and with `autoPlay` (the default) plays at once.
// "sourceChanged" follows every change of source.
//
// The display owns its player, its container (a child) and its factory.
class VideoDisplay : public UIComponent {
    RT_OBJECT
public:
    static inline const QString SOURCE_CHANGED = QStringLiteral("sourceChanged");

    VideoDisplay();
    ~VideoDisplay() override;

    const rt::Value& source() const { return m_source; }
    virtual void setSource(const rt::Value& source);

    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay);
    bool playing() const { return m_player->playing(); }

    void play();
    void pause();
    // May raise the engine's failure.
    void stop();
    void seek(double seconds);

    const MediaPlayerPtr& videoPlayer() const { return m_player; }
    const MediaContainerPtr& videoContainer() const { return m_container; }

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void showSource();

    rt::Value m_source;
    bool m_autoPlay = true;
    MediaPlayerPtr m_player;
    MediaContainerPtr m_container;
    MediaFactoryPtr m_factory;
    MediaElementPtr m_element;
};

using VideoDisplayPtr = std::shared_ptr<VideoDisplay>;

} // namespace tk
