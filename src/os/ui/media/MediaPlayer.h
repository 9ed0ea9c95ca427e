#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/media/IMediaPlayer.h"

namespace tk {
class DynamicStreamingResource;
class MediaContainer;
class MediaElement;
class MediaFactory;
class MediaPlayer;
} // namespace tk

namespace os::ui::media {

// The player of network audio and video streams, on the toolkit's media
// player. Every text address it is given is prepared first (placeholders
// such as "${os}" from the kernel's context, then percent-encoded); a text
// source becomes a streaming resource of `streamType`, and a variant text
// ("{...}") first gives the address it holds for this device. `play` makes
// an element of `mediaType` for a resource source through its own media
// factory, whose audio and video entries both load through one
// MediaPlayerNetLoader.
//
// Events: the toolkit player's "mediaPlayerStateChange", "currentTimeChange"
// and "durationChange", each after its value is stored in `state`,
// `currentTime` or `duration`, sent again with this player as source.
// Properties announce a change as "propertyChange".
//
// Ownership: the player owns its toolkit player, factory, container and
// visual (`element`); `container` is seen weakly (the display list keeps it).
class MediaPlayer : public kernel::event::OnDemandEventDispatcher, public virtual IMediaPlayer {
    RT_OBJECT
public:
    MediaPlayer();
    ~MediaPlayer() override;

    // Placeholders replaced from the kernel's context, then every character
    // but letters, digits, - _ . ! ~ * ' ( ) and ; / ? : @ & = + $ , #
    // percent-encoded from its UTF-8 bytes. A "%" that starts a valid escape
    // is kept, so an encoded address is not encoded twice.
    static QString prepareAddress(const QString& address);
    // The host of a dynamic-streaming resource prepared in place: a text
    // host as a whole, an address object through its "host".
    static void prepareHost(tk::DynamicStreamingResource& resource);

    std::shared_ptr<tk::UIComponent> element() const override;
    void setElement(const std::shared_ptr<tk::UIComponent>& element) override;
    std::shared_ptr<tk::UIComponent> container() const override;
    void setContainer(const std::shared_ptr<tk::UIComponent>& container) override;
    QString streamType() const override { return m_streamType; }
    void setStreamType(const QString& type) override;
    QString mediaType() const override { return m_mediaType; }
    void setMediaType(const QString& type) override;
    rt::Value source() const override { return m_source; }
    void setSource(const rt::Value& source) override;
    rt::Value metadata() const override { return m_metadata; }
    void setMetadata(const rt::Value& metadata) override;
    QString state() const override { return m_state; }
    void setState(const QString& state) override;
    double currentTime() const override { return m_currentTime; }
    void setCurrentTime(double seconds) override;
    double duration() const override { return m_duration; }
    void setDuration(double seconds) override;

    // The address of `source`: a text itself, a resource's address, else
    // the source's text; null without a source.
    QString url() const;
    // A new resource (or text) at the prepared address; nothing without a source.
    void setUrl(const QString& url);

    const std::shared_ptr<tk::MediaPlayer>& mediaPlayer() const;
    void setMediaPlayer(const std::shared_ptr<tk::MediaPlayer>& player);
    const std::shared_ptr<tk::MediaFactory>& mediaFactory() const;
    const std::shared_ptr<tk::MediaElement>& mediaElement() const { return m_mediaElement; }
    const std::shared_ptr<tk::MediaContainer>& mediaContainer() const;
    double bufferTime() const;
    void setBufferTime(double seconds);

    bool isSeekable() override;
    bool isPlaying() override;
    void seek(double seconds) override;
    void play(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null()) override;
    void pause() override;
    void stop() override;
    void show() override;
    void hide() override;

private:
    void subscribe(tk::MediaPlayer& player, bool on);
    void stateChanged(const rt::EventPtr& event);
    void currentTimeChanged(const rt::EventPtr& event);
    void durationChanged(const rt::EventPtr& event);
    // The value a non-empty text source stands for.
    rt::Value resourceFromText(const QString& text) const;

    QString m_streamType;
    QString m_mediaType;
    rt::Value m_source = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    QString m_state;
    double m_currentTime = 0;
    double m_duration = 0;
    mutable std::shared_ptr<tk::MediaPlayer> m_mediaPlayer;
    mutable std::shared_ptr<tk::MediaFactory> m_mediaFactory;
    std::shared_ptr<tk::MediaElement> m_mediaElement;
    mutable std::shared_ptr<tk::MediaContainer> m_mediaContainer;
    mutable std::shared_ptr<tk::UIComponent> m_element;
    mutable std::weak_ptr<tk::UIComponent> m_container;
    mutable bool m_containerTaken = false;
};

using MediaPlayerPtr = std::shared_ptr<MediaPlayer>;

} // namespace os::ui::media
