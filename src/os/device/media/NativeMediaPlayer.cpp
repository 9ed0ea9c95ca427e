/*
 * Plays media through the native MediaPlayerContext and reports progress as events. Position,
 * duration and the isPlaying() answer come from the context at each call, while source, state and
 * the tick count are kept here. play() stores the source, starts the native side and only then
 * changes the state, raises the status and starts the timer; pause() and stop() call the context
 * first as well. The string state set here and the int of getState() are separate: the latter is
 * the context's own.
 */
#include "os/device/media/NativeMediaPlayer.h"

#include "os/device/extension/media/MediaPlayerContext.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/util/StringUtils.h"
#include "os/ui/media/PlayerSupport.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/events/TimerEvent.h"
#include "rt/log/Logger.h"
#include "rt/loop/Timer.h"
#include "tk/core/UIComponent.h"

namespace os::device::media {

using extension::media::MediaPlayerContext;
using kernel::event::ChangeNotifier;

RT_DEFINE_CLASS(NativeMediaPlayer, "os.device.media::NativeMediaPlayer", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .implements<ui::media::IMediaPlayer>()
        .property("element", &NativeMediaPlayer::element, &NativeMediaPlayer::setElement)
        .property("container", &NativeMediaPlayer::container, &NativeMediaPlayer::setContainer)
        .property("streamType", &NativeMediaPlayer::streamType, &NativeMediaPlayer::setStreamType)
        .property("mediaType", &NativeMediaPlayer::mediaType, &NativeMediaPlayer::setMediaType)
        .property("source", &NativeMediaPlayer::source, &NativeMediaPlayer::setSource)
        .property("metadata", &NativeMediaPlayer::metadata, &NativeMediaPlayer::setMetadata)
        .property("state", &NativeMediaPlayer::state, &NativeMediaPlayer::setState)
        .property("currentTime", &NativeMediaPlayer::currentTime, &NativeMediaPlayer::setCurrentTime)
        .property("duration", &NativeMediaPlayer::duration, &NativeMediaPlayer::setDuration)
        .method("isSeekable", &NativeMediaPlayer::isSeekable)
        .method("isPlaying", &NativeMediaPlayer::isPlaying)
        .method("seek", &NativeMediaPlayer::seek)
        .method("play", &NativeMediaPlayer::play)
        .method("pause", &NativeMediaPlayer::pause)
        .method("stop", &NativeMediaPlayer::stop)
        .method("show", &NativeMediaPlayer::show)
        .method("hide", &NativeMediaPlayer::hide)
        .method("getState", &NativeMediaPlayer::getState);
}

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("NativeMediaPlayer"));
    return logger;
}

std::shared_ptr<MediaPlayerContext> context()
{
    return MediaPlayerContext::instance();
}

// The equality mode that setSource() and setState() share for telling a new value from the old
// one.
constexpr auto STRICT = ChangeNotifier::Equality::Strict;

} // namespace

NativeMediaPlayer::NativeMediaPlayer() : m_timer(rt::make<rt::Timer>(TICK_MS))
{
    m_timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &NativeMediaPlayer::tick));
}

NativeMediaPlayer::~NativeMediaPlayer()
{
    // The timer's listener is bound to this player, so the ticks have to end with it.
    m_timer->stop();
}

std::shared_ptr<tk::UIComponent> NativeMediaPlayer::element() const
{
    // Created on first use and kept, so repeated calls give the same component. After
    // setElement(nullptr) the next call makes a new one.
    if (!m_element)
        m_element = rt::make<tk::UIComponent>();
    return m_element;
}

void NativeMediaPlayer::setElement(const std::shared_ptr<tk::UIComponent>& element)
{
    m_element = element;
}

std::shared_ptr<tk::UIComponent> NativeMediaPlayer::container() const
{
    return ui::media::PlayerSupport::container(m_container, m_containerTaken);
}

void NativeMediaPlayer::setContainer(const std::shared_ptr<tk::UIComponent>& container)
{
    // Records that a container was set, even a null one, which the pointer alone could not tell
    // from one never set.
    m_containerTaken = true;
    m_container = container;
}

void NativeMediaPlayer::setSource(const rt::Value& source)
{
    // Compares with the stored value, which for JSON text is the parsed one and not the text that
    // was passed in.
    if (ChangeNotifier::same(m_source, source, STRICT))
        return;
    rt::Value value = source;
    // Text that is JSON is stored as the value it describes; other text, such as a plain path, is
    // stored as it is.
    if (source.isString() && kernel::util::StringUtils::isJson(source.stringValue())) {
        try {
            auto variant = rt::make<kernel::lang::Variant>();
            variant->setJson(source.stringValue());
            value = variant->getValue();
        } catch (const rt::Error& error) {
            // Parsing failed before value was replaced, so the original text is what gets stored.
            log().warn(QStringLiteral("source kept as text: {0}"), error.toString());
        }
    }
    m_source = value;
}

void NativeMediaPlayer::setState(const QString& state)
{
    ChangeNotifier::propertyChange(*this, m_state, state, QStringLiteral("state"), STRICT);
}

double NativeMediaPlayer::currentTime() const
{
    return context()->getPlaybackTime();
}

void NativeMediaPlayer::setCurrentTime(double seconds)
{
    context()->setPlaybackTime(seconds);
}

double NativeMediaPlayer::duration() const
{
    return context()->getDuration();
}

bool NativeMediaPlayer::isSeekable()
{
    return context()->isSeekable();
}

bool NativeMediaPlayer::isPlaying()
{
    return context()->isPlaying();
}

int NativeMediaPlayer::getState()
{
    return context()->getState();
}

void NativeMediaPlayer::play(const rt::Value& source, const rt::Value& metadata)
{
    // Null arguments leave the stored values alone, so play() without a source plays the one set
    // before.
    if (!source.isNullish())
        setSource(source);
    if (!metadata.isNullish())
        setMetadata(metadata);
    // Reached when no source was passed or set before: nothing starts, and neither state nor
    // events change.
    if (m_source.isNullish())
        return;
    const QString address = m_source.toString();
    // A start the native side refuses is no "playing": the state stays.
    if (!context()->play(address)) {
        log().warn(QStringLiteral("the native player did not start {0}"), address);
        return;
    }
    // The state comes before the status event, so a listener that reads it finds the new value.
    setState(PLAYING);
    raiseStatus(PLAYING);
    // A timer that is already running is left alone, and the tick count goes on from where it
    // stands.
    if (!m_timer->running())
        m_timer->start();
}

void NativeMediaPlayer::pause()
{
    context()->pause();
    setState(PAUSED);
    raiseStatus(PAUSED);
}

void NativeMediaPlayer::stop()
{
    if (m_state != PLAYING)
        return;
    context()->stop();
    setState(STOPPED);
    raiseStatus(STOPPED);
    // Cleared after the status event, so the next playback counts from 1 again.
    m_timer->reset();
    m_elapsed = 0;
}

void NativeMediaPlayer::show()
{
    context()->show();
}

void NativeMediaPlayer::hide()
{
    context()->hide();
}

void NativeMediaPlayer::tick(const rt::EventPtr& /*event*/)
{
    // Counts timer ticks, not the media position: the third tick raises 3 wherever playback
    // stands. The position itself is currentTime().
    ++m_elapsed;
    dispatchEvent(rt::make<kernel::event::ActionEvent>(PLAY_TIMER_CHANGED, rt::Value(m_elapsed)));
}

void NativeMediaPlayer::raiseStatus(const QString& status)
{
    dispatchEvent(rt::make<kernel::event::ActionEvent>(PLAYER_STATUS_CHANGED, rt::Value(status)));
}

} // namespace os::device::media
