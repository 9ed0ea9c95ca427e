/*
 * Adapts a video display to the media player interface. Commands go through mediaPlayer(), which
 * makes a display if there is none, on to that display or its inner player. In the other direction
 * subscribe() listens to the inner player, and the handlers copy state, time and duration into
 * fields before sending the event on. The getters therefore answer from the last event or setter
 * call and do not ask the display.
 */
#include "os/ui/control/audio/UiMediaDisplay.h"

#include "os/ui/media/PlayerSupport.h"
#include "rt/core/Class.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/StreamingURLResource.h"

namespace os::ui::control::audio {

RT_DEFINE_CLASS(UiMediaDisplay, "os.ui.control.audio::UiMediaDisplay", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .implements<media::IMediaPlayer>()
        .property("element", &UiMediaDisplay::element, &UiMediaDisplay::setElement)
        .property("container", &UiMediaDisplay::container, &UiMediaDisplay::setContainer)
        .property("streamType", &UiMediaDisplay::streamType, &UiMediaDisplay::setStreamType)
        .property("mediaType", &UiMediaDisplay::mediaType, &UiMediaDisplay::setMediaType)
        .property("source", &UiMediaDisplay::source, &UiMediaDisplay::setSource)
        .property("metadata", &UiMediaDisplay::metadata, &UiMediaDisplay::setMetadata)
        .property("state", &UiMediaDisplay::state, &UiMediaDisplay::setState)
        .property("currentTime", &UiMediaDisplay::currentTime, &UiMediaDisplay::setCurrentTime)
        .property("duration", &UiMediaDisplay::duration, &UiMediaDisplay::setDuration)
        .property("mediaPlayer", &UiMediaDisplay::mediaPlayer, &UiMediaDisplay::setMediaPlayer)
        .method("isSeekable", &UiMediaDisplay::isSeekable)
        .method("isPlaying", &UiMediaDisplay::isPlaying)
        .method("seek", &UiMediaDisplay::seek)
        .method("play", &UiMediaDisplay::play)
        .method("pause", &UiMediaDisplay::pause)
        .method("stop", &UiMediaDisplay::stop)
        .method("show", &UiMediaDisplay::show)
        .method("hide", &UiMediaDisplay::hide)
        .method("dispose", &UiMediaDisplay::dispose);
}

UiMediaDisplay::UiMediaDisplay()
    : m_streamType(tk::StreamingURLResource::LIVE), m_mediaType(tk::MediaResource::VIDEO), m_state(UNINITIALIZED)
{
}

UiMediaDisplay::~UiMediaDisplay()
{
    // Tests the field instead of calling mediaPlayer(), which would make a display just to let it
    // go.
    if (m_display)
        subscribe(m_display, false);
}

std::shared_ptr<tk::UIComponent> UiMediaDisplay::element() const
{
    if (!m_element)
        m_element = rt::make<tk::UIComponent>();
    return m_element;
}

std::shared_ptr<tk::UIComponent> UiMediaDisplay::container() const
{
    return media::PlayerSupport::container(m_container, m_containerTaken);
}

void UiMediaDisplay::setContainer(const std::shared_ptr<tk::UIComponent>& container)
{
    // Set even when the container given is null, so that container() passes on whether the setter
    // was ever called and not just the pointer.
    m_containerTaken = true;
    m_container = container;
}

const UiVideoDisplayPtr& UiMediaDisplay::mediaPlayer() const
{
    if (!m_display) {
        m_display = rt::make<UiVideoDisplay>();
        // A display made here must be subscribed at once, or its events would never reach the
        // fields. The cast is needed because this getter is const and subscribe() is not.
        const_cast<UiMediaDisplay*>(this)->subscribe(m_display, true);
    }
    return m_display;
}

void UiMediaDisplay::setMediaPlayer(const UiVideoDisplayPtr& display)
{
    if (display == m_display)
        return;
    // The old display is released before the field changes, so only the current one feeds the
    // fields. After a null display, the next call of mediaPlayer() makes a new one.
    if (m_display)
        subscribe(m_display, false);
    m_display = display;
    if (display)
        subscribe(display, true);
}

void UiMediaDisplay::subscribe(const UiVideoDisplayPtr& display, bool on)
{
    // The listeners sit on the inner player and not on the display. The display must not be null,
    // and switching off has to name the same four pairs as switching on.
    tk::MediaPlayer& player = *display->mediaPlayer();
    media::PlayerSupport::listen(
        player, on,
        {{tk::MediaEvent::MEDIA_PLAYER_STATE_CHANGE, rt::Listener(this, &UiMediaDisplay::stateChanged)},
         {tk::MediaEvent::CURRENT_TIME_CHANGE, rt::Listener(this, &UiMediaDisplay::currentTimeChanged)},
         {tk::MediaEvent::DURATION_CHANGE, rt::Listener(this, &UiMediaDisplay::durationChanged)},
         {tk::MediaEvent::BYTES_LOADED_CHANGE, rt::Listener(this, &UiMediaDisplay::bytesLoadedChanged)}});
}

void UiMediaDisplay::stateChanged(const rt::EventPtr& event)
{
    // Stored before the event goes out, so that a listener that calls state() gets the new value.
    m_state = std::static_pointer_cast<tk::MediaEvent>(event)->state();
    dispatchEvent(event);
}

void UiMediaDisplay::currentTimeChanged(const rt::EventPtr& event)
{
    m_currentTime = std::static_pointer_cast<tk::MediaEvent>(event)->time();
    dispatchEvent(event);
}

void UiMediaDisplay::durationChanged(const rt::EventPtr& event)
{
    m_duration = std::static_pointer_cast<tk::MediaEvent>(event)->time();
    dispatchEvent(event);
}

void UiMediaDisplay::bytesLoadedChanged(const rt::EventPtr& event)
{
    // No field holds the byte count; whoever needs it reads it from the inner player.
    dispatchEvent(event);
}

bool UiMediaDisplay::isSeekable()
{
    return mediaPlayer()->mediaPlayer()->canSeek();
}

bool UiMediaDisplay::isPlaying()
{
    return mediaPlayer()->playing();
}

void UiMediaDisplay::seek(double seconds)
{
    mediaPlayer()->seek(seconds);
}

void UiMediaDisplay::play(const rt::Value& source, const rt::Value& metadata)
{
    // Both fields are replaced on each call, so a source stored earlier with setSource() is not
    // played unless it is passed again. Undefined becomes null.
    m_source = source.isUndefined() ? rt::Value::null() : source;
    m_metadata = metadata.isUndefined() ? rt::Value::null() : metadata;
    mediaPlayer()->setSource(m_source);
    mediaPlayer()->play();
}

void UiMediaDisplay::pause()
{
    // An already paused player is left alone.
    if (!mediaPlayer()->mediaPlayer()->paused())
        mediaPlayer()->pause();
}

void UiMediaDisplay::stop()
{
    media::PlayerSupport::stopLogged([this] { mediaPlayer()->stop(); });
}

void UiMediaDisplay::dispose()
{
    // Stopping comes first, while the listeners are still attached, so that events raised by it
    // are still passed on. The display stays in m_display without listeners, and mediaPlayer()
    // subscribes only a display it makes itself, so later playback on it no longer updates the
    // fields.
    stop();
    if (m_display)
        subscribe(m_display, false);
}

} // namespace os::ui::control::audio
