/*
 * Turns a source value into a media element, shows that element in the container and hands it to
 * the player. setSource() drives this through showSource(); the playback methods pass straight to
 * the player.
 */
#include "tk/media/VideoDisplay.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/media/DynamicStreamingResource.h"
#include "tk/media/URLResource.h"

namespace tk {

RT_DEFINE_CLASS(VideoDisplay, "tk.media::VideoDisplay", b)
{
    b.base<UIComponent>()
        .property("source", &VideoDisplay::source, &VideoDisplay::setSource)
        .property("autoPlay", &VideoDisplay::autoPlay, &VideoDisplay::setAutoPlay)
        .property("playing", &VideoDisplay::playing)
        .method("play", &VideoDisplay::play)
        .method("pause", &VideoDisplay::pause)
        .method("stop", &VideoDisplay::stop)
        .method("seek", &VideoDisplay::seek);
}

VideoDisplay::VideoDisplay()
    : m_player(rt::make<MediaPlayer>()), m_container(rt::make<MediaContainer>()), m_factory(MediaFactory::standard())
{
    addChild(m_container);
}

VideoDisplay::~VideoDisplay() = default;

void VideoDisplay::setSource(const rt::Value& source)
{
    // Setting an equal source again ends here, so the element and its playback are left alone and
    // no event goes out.
    if (rt::PropertyNotifier::same(m_source, source, rt::PropertyNotifier::Equality::Strict))
        return;
    m_source = source;
    showSource();
    if (willTrigger(SOURCE_CHANGED))
        dispatchEvent(rt::makeEvent<rt::Event>(SOURCE_CHANGED));
}

void VideoDisplay::setAutoPlay(bool autoPlay)
{
    m_autoPlay = autoPlay;
    m_player->setAutoPlay(autoPlay);
}

void VideoDisplay::showSource()
{
    // A media resource is used as it is and text is wrapped as an address; anything else leaves
    // the resource null.
    MediaResourcePtr resource = m_source.as<MediaResource>();
    if (!resource && m_source.isPresentString())
        resource = rt::make<URLResource>(m_source.stringValue());
    // The old element has to leave the container before m_element is overwritten, the display's
    // only record of what to remove.
    if (m_element)
        m_container->removeMediaElement(m_element);
    m_element = m_factory->createMediaElement(resource);
    if (m_element)
        m_container->addMediaElement(m_element);
    // Called with a null element too, so the player learns that the source has gone.
    m_player->setMedia(m_element);
}

void VideoDisplay::play()
{
    m_player->play();
}

void VideoDisplay::pause()
{
    m_player->pause();
}

void VideoDisplay::stop()
{
    m_player->stop();
}

void VideoDisplay::seek(double seconds)
{
    m_player->seek(seconds);
}

void VideoDisplay::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    m_container->setActualSize(unscaledWidth, unscaledHeight);
}

} // namespace tk
