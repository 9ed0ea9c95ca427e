/*
 * Turns a text address or resource into media that the toolkit's player can show, and mirrors that
 * player's state, time and duration in its own properties. A source is prepared when it is set;
 * play() then makes an element from the stored source, puts it in the media container inside the
 * visual, and hands it to the toolkit player. The toolkit player, the factory, the media container
 * and the visual are made on first read, so code here goes through the accessors unless it must
 * avoid creating one. Events come back through listeners that subscribe() adds and removes, and
 * these have to follow each exchange of the toolkit player. show() and hide() only attach the
 * visual to the outer container or detach it, without touching playback.
 */
#include "os/ui/media/MediaPlayer.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/util/StringUtils.h"
#include "os/ui/media/MediaPlayerNetLoader.h"
#include "os/ui/media/PlayerSupport.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Logger.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/media/DynamicStreamingResource.h"
#include "tk/media/MediaContainer.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/MediaFactory.h"
#include "tk/media/MediaPlayer.h"
#include "tk/media/StreamingURLResource.h"

namespace os::ui::media {

// The property names are the ones the setters announce in "propertyChange", so a rename has to be
// made in both places. The factory, the media element and the media container are registered
// without a setter and can only be read through the runtime.
RT_DEFINE_CLASS(MediaPlayer, "os.ui.media::MediaPlayer", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .implements<IMediaPlayer>()
        .property("element", &MediaPlayer::element, &MediaPlayer::setElement)
        .property("container", &MediaPlayer::container, &MediaPlayer::setContainer)
        .property("streamType", &MediaPlayer::streamType, &MediaPlayer::setStreamType)
        .property("mediaType", &MediaPlayer::mediaType, &MediaPlayer::setMediaType)
        .property("source", &MediaPlayer::source, &MediaPlayer::setSource)
        .property("metadata", &MediaPlayer::metadata, &MediaPlayer::setMetadata)
        .property("state", &MediaPlayer::state, &MediaPlayer::setState)
        .property("currentTime", &MediaPlayer::currentTime, &MediaPlayer::setCurrentTime)
        .property("duration", &MediaPlayer::duration, &MediaPlayer::setDuration)
        .property("url", &MediaPlayer::url, &MediaPlayer::setUrl)
        .property("mediaPlayer", &MediaPlayer::mediaPlayer, &MediaPlayer::setMediaPlayer)
        .property("mediaFactory", &MediaPlayer::mediaFactory)
        .property("mediaElement", &MediaPlayer::mediaElement)
        .property("mediaContainer", &MediaPlayer::mediaContainer)
        .property("bufferTime", &MediaPlayer::bufferTime, &MediaPlayer::setBufferTime)
        .method("isSeekable", &MediaPlayer::isSeekable)
        .method("isPlaying", &MediaPlayer::isPlaying)
        .method("seek", &MediaPlayer::seek)
        .method("play", &MediaPlayer::play)
        .method("pause", &MediaPlayer::pause)
        .method("stop", &MediaPlayer::stop)
        .method("show", &MediaPlayer::show)
        .method("hide", &MediaPlayer::hide);
}

using kernel::event::ChangeNotifier;

namespace {

const rt::Logger& log()
{
    // A function-local static is built on the first call, so logging does not depend on the order
    // in which static objects of other files are initialized.
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("MediaPlayer"));
    return logger;
}

constexpr auto STRICT = ChangeNotifier::Equality::Strict;

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool keptAsIs(char c)
{
    static const QByteArray marks("-_.!~*'();/?:@&=+$,#");
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || marks.contains(c);
}

// Works on UTF-8 bytes, so one character can give several escapes: a space becomes "%20" and "é"
// (bytes C3 A9) becomes "%C3%A9".
QString percentEncode(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size());
    static const char* const HEX = "0123456789ABCDEF";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // The bound i + 2 < size keeps both look-ahead reads inside the array. In "%41" the "%" is
        // kept and the two digits then pass as ordinary characters; in "50%" nothing follows, so
        // the "%" itself becomes "%25".
        const bool validEscape = c == '%' && i + 2 < bytes.size() && isHex(bytes[i + 1]) && isHex(bytes[i + 2]);
        if (keptAsIs(c) || validEscape) {
            out += QLatin1Char(c);
            continue;
        }
        // Where char is signed, a byte such as C3 is negative, and shifting it would give a
        // negative index into HEX. As unsigned, it splits into 12 and 3, giving "C3".
        const auto byte = static_cast<unsigned char>(c);
        out += u'%';
        out += QLatin1Char(HEX[byte >> 4]);
        out += QLatin1Char(HEX[byte & 0xF]);
    }
    return out;
}

// "propertyChange" for a value held elsewhere, already stored.
void announce(MediaPlayer& player, const QString& property, const rt::Value& old, const rt::Value& value)
{
    // The event is built only when someone listens, which saves converting the player and creating
    // an event for nothing.
    if (player.willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        player.dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(player.toValue(), property, old, value));
}

// A container that lays out elements takes the visual as one; any other as a display child.
bool holds(tk::UIComponent& container, const std::shared_ptr<tk::UIComponent>& element)
{
    // holds(), add() and remove() test the container types in the same order. They must stay in
    // step, or a visual added as a layout element would be looked for among the display children.
    if (auto* group = dynamic_cast<tk::Group*>(&container))
        return group->getElementIndex(element) >= 0;
    if (auto* skinnable = dynamic_cast<tk::SkinnableContainer*>(&container))
        return skinnable->getElementIndex(element) >= 0;
    return container.childIndex(element.get()) >= 0;
}

void add(tk::UIComponent& container, const std::shared_ptr<tk::UIComponent>& element)
{
    if (auto* group = dynamic_cast<tk::Group*>(&container))
        group->addElement(element);
    else if (auto* skinnable = dynamic_cast<tk::SkinnableContainer*>(&container))
        skinnable->addElement(element);
    else
        container.addChild(element);
}

void remove(tk::UIComponent& container, const std::shared_ptr<tk::UIComponent>& element)
{
    if (auto* group = dynamic_cast<tk::Group*>(&container))
        group->removeElement(element);
    else if (auto* skinnable = dynamic_cast<tk::SkinnableContainer*>(&container))
        skinnable->removeElement(element);
    else
        container.removeChild(element);
}

} // namespace

MediaPlayer::MediaPlayer()
    : m_streamType(tk::StreamingURLResource::LIVE), m_mediaType(tk::MediaResource::VIDEO), m_state(UNINITIALIZED)
{
}

MediaPlayer::~MediaPlayer()
{
    // The toolkit player is shared and may outlive this object, so the listeners bound to it are
    // taken off here. The member is read directly because mediaPlayer() would create a player just
    // to drop it.
    if (m_mediaPlayer)
        subscribe(*m_mediaPlayer, false);
}

QString MediaPlayer::prepareAddress(const QString& address)
{
    // Placeholders go first because braces are not kept by the encoder: "${os}" would turn into
    // "$%7Bos%7D" and no longer be recognized. This order also encodes the text that was put in.
    return percentEncode(kernel::util::StringUtils::replaceVariables(address));
}

void MediaPlayer::prepareHost(tk::DynamicStreamingResource& resource)
{
    const rt::Value host = resource.host();
    if (host.isString())
        resource.setHost(rt::Value(prepareAddress(host.stringValue())));
    else if (host.isObject() && host.has(QStringLiteral("host")))
        host.set(QStringLiteral("host"), rt::Value(prepareAddress(resource.hostAddress())));
}

std::shared_ptr<tk::UIComponent> MediaPlayer::element() const
{
    // The default visual is made on first read without a "propertyChange"; show() and play() rely
    // on getting one here.
    if (!m_element)
        m_element = rt::make<tk::UIComponent>();
    return m_element;
}

void MediaPlayer::setElement(const std::shared_ptr<tk::UIComponent>& element)
{
    ChangeNotifier::propertyChange(*this, m_element, element, QStringLiteral("element"), STRICT);
}

std::shared_ptr<tk::UIComponent> MediaPlayer::container() const
{
    return PlayerSupport::container(m_container, m_containerTaken);
}

void MediaPlayer::setContainer(const std::shared_ptr<tk::UIComponent>& container)
{
    // Raised before the equality test, so setting the value already held, even null, still marks
    // the container as set.
    m_containerTaken = true;
    // The member is weak, so the comparison and the announcement are done by hand on the locked
    // pointer. A container that has been destroyed counts as null here.
    const std::shared_ptr<tk::UIComponent> old = m_container.lock();
    if (old == container)
        return;
    m_container = container;
    announce(*this, QStringLiteral("container"), rt::toValue(old), rt::toValue(container));
}

void MediaPlayer::setStreamType(const QString& type)
{
    // Applies to resources made from now on; a source already stored keeps the stream type it was
    // created with.
    ChangeNotifier::propertyChange(*this, m_streamType, type, QStringLiteral("streamType"), STRICT);
}

void MediaPlayer::setMediaType(const QString& type)
{
    // Takes effect at the next play() that builds an element, where it is written into the
    // resource.
    ChangeNotifier::propertyChange(*this, m_mediaType, type, QStringLiteral("mediaType"), STRICT);
}

rt::Value MediaPlayer::resourceFromText(const QString& text) const
{
    QString address = text;
    // Only text with braces at both ends is read as a variant. An address such as "${os}/clip"
    // starts with "$" and goes straight to preparation.
    if (text.startsWith(u'{') && text.endsWith(u'}')) {
        rt::Value chosen;
        try {
            auto variant = rt::make<kernel::lang::Variant>();
            variant->setJson(text);
            chosen = variant->getValue();
        } catch (const rt::Error& error) {
            log().warn(QStringLiteral("source not played: the variant text is no JSON ({0})"), error.toString());
            return rt::Value::null();
        }
        // A variant may hold a complete resource instead of an address; it is then used as it is,
        // and `streamType` plays no part.
        if (chosen.is<tk::MediaResource>())
            return chosen;
        if (!chosen.isString()) {
            log().warn(QStringLiteral("source not played: the variant gives no address for this device: {0}"), text);
            return rt::Value::null();
        }
        address = chosen.stringValue();
    }
    return rt::Value(rt::make<tk::StreamingURLResource>(prepareAddress(address), m_streamType));
}

void MediaPlayer::setSource(const rt::Value& source)
{
    // Compares the value as given with the stored one. Text is stored as the resource made from
    // it, so this test does not recognize a repeated text address.
    if (ChangeNotifier::same(m_source, source, STRICT))
        return;
    // Conversion comes before storing, so listeners see the prepared source. Text that cannot be
    // resolved yields null, which replaces the previous source instead of leaving it in place.
    rt::Value value = source;
    if (const auto dynamic = source.as<tk::DynamicStreamingResource>())
        prepareHost(*dynamic);
    else if (source.isPresentString())
        value = resourceFromText(source.stringValue());
    ChangeNotifier::propertyChange(*this, m_source, value, QStringLiteral("source"), STRICT);
}

void MediaPlayer::setMetadata(const rt::Value& metadata)
{
    ChangeNotifier::propertyChange(*this, m_metadata, metadata, QStringLiteral("metadata"), STRICT);
}

void MediaPlayer::setState(const QString& state)
{
    ChangeNotifier::propertyChange(*this, m_state, state, QStringLiteral("state"), STRICT);
}

void MediaPlayer::setCurrentTime(double seconds)
{
    ChangeNotifier::propertyChange(*this, m_currentTime, seconds, QStringLiteral("currentTime"), STRICT);
}

void MediaPlayer::setDuration(double seconds)
{
    ChangeNotifier::propertyChange(*this, m_duration, seconds, QStringLiteral("duration"), STRICT);
}

QString MediaPlayer::url() const
{
    if (m_source.isString())
        return m_source.stringValue();
    if (const auto resource = m_source.as<tk::URLResource>())
        return resource->url();
    return m_source.isNullish() ? QString() : m_source.toString();
}

void MediaPlayer::setUrl(const QString& url)
{
    // The streaming case is tested first so that such a source stays a streaming one, with the
    // current `streamType`, instead of becoming a plain URL resource. The text case passes the
    // address unprepared because setSource() prepares text itself.
    if (const auto streaming = m_source.as<tk::StreamingURLResource>())
        setSource(rt::Value(rt::make<tk::StreamingURLResource>(prepareAddress(url), m_streamType)));
    else if (m_source.is<tk::URLResource>())
        setSource(rt::Value(rt::make<tk::URLResource>(prepareAddress(url))));
    else if (m_source.isString())
        setSource(rt::Value(url));
}

const std::shared_ptr<tk::MediaPlayer>& MediaPlayer::mediaPlayer() const
{
    if (!m_mediaPlayer) {
        m_mediaPlayer = rt::make<tk::MediaPlayer>();
        // subscribe() binds listeners that modify this object, hence the cast in a const accessor.
        // Subscribing at creation ensures that no state change is missed.
        const_cast<MediaPlayer*>(this)->subscribe(*m_mediaPlayer, true);
    }
    return m_mediaPlayer;
}

void MediaPlayer::setMediaPlayer(const std::shared_ptr<tk::MediaPlayer>& player)
{
    if (player == m_mediaPlayer)
        return;
    // The old player is unhooked before it is replaced; otherwise it would go on writing its state
    // and times into this object. The stored values stay until the new player reports its own.
    // After null, the next mediaPlayer() call makes a fresh player.
    if (m_mediaPlayer)
        subscribe(*m_mediaPlayer, false);
    m_mediaPlayer = player;
    if (player)
        subscribe(*player, true);
}

void MediaPlayer::subscribe(tk::MediaPlayer& player, bool on)
{
    // One list serves both adding and removing, so an event added here is also removed. The
    // handlers cast to MediaEvent unchecked, so only events of that type belong in it.
    PlayerSupport::listen(player, on,
                          {{tk::MediaEvent::MEDIA_PLAYER_STATE_CHANGE, rt::Listener(this, &MediaPlayer::stateChanged)},
                           {tk::MediaEvent::CURRENT_TIME_CHANGE, rt::Listener(this, &MediaPlayer::currentTimeChanged)},
                           {tk::MediaEvent::DURATION_CHANGE, rt::Listener(this, &MediaPlayer::durationChanged)}});
}

void MediaPlayer::stateChanged(const rt::EventPtr& event)
{
    setState(std::static_pointer_cast<tk::MediaEvent>(event)->state());
    dispatchEvent(event);
}

void MediaPlayer::currentTimeChanged(const rt::EventPtr& event)
{
    setCurrentTime(std::static_pointer_cast<tk::MediaEvent>(event)->time());
    dispatchEvent(event);
}

void MediaPlayer::durationChanged(const rt::EventPtr& event)
{
    setDuration(std::static_pointer_cast<tk::MediaEvent>(event)->time());
    dispatchEvent(event);
}

const std::shared_ptr<tk::MediaFactory>& MediaPlayer::mediaFactory() const
{
    if (!m_mediaFactory) {
        // The replacements are made before the factory is first handed out, so elements created
        // through this accessor already use the shared loader.
        m_mediaFactory = tk::MediaFactory::standard();
        const auto loader = rt::make<MediaPlayerNetLoader>();
        m_mediaFactory->replaceItem(
            tk::MediaFactoryItem::forLoader(tk::MediaFactory::AUDIO_ITEM, tk::MediaResource::AUDIO, loader));
        m_mediaFactory->replaceItem(
            tk::MediaFactoryItem::forLoader(tk::MediaFactory::VIDEO_ITEM, tk::MediaResource::VIDEO, loader));
    }
    return m_mediaFactory;
}

const std::shared_ptr<tk::MediaContainer>& MediaPlayer::mediaContainer() const
{
    if (!m_mediaContainer)
        m_mediaContainer = rt::make<tk::MediaContainer>();
    return m_mediaContainer;
}

double MediaPlayer::bufferTime() const
{
    return mediaPlayer()->bufferTime();
}

void MediaPlayer::setBufferTime(double seconds)
{
    // The value lives in the toolkit player, not in a member, so the change is compared and
    // announced by hand.
    const double old = bufferTime();
    if (old == seconds)
        return;
    mediaPlayer()->setBufferTime(seconds);
    announce(*this, QStringLiteral("bufferTime"), rt::Value(old), rt::Value(seconds));
}

bool MediaPlayer::isSeekable()
{
    return mediaPlayer()->canSeek();
}

bool MediaPlayer::isPlaying()
{
    return mediaPlayer()->playing();
}

void MediaPlayer::seek(double seconds)
{
    mediaPlayer()->seek(seconds);
}

void MediaPlayer::play(const rt::Value& source, const rt::Value& metadata)
{
    const auto& player = mediaPlayer();
    // A paused player just resumes, and the arguments are not read. To start another source from a
    // pause, call stop() or setSource() as the state requires before relying on play().
    if (player->paused()) {
        player->play();
        return;
    }
    // Null or empty text means "play the stored source", so play() without arguments uses what
    // setSource() left.
    if (!source.isNullish() && !(source.isString() && source.stringValue().isEmpty()))
        setSource(source);
    if (!metadata.isNullish())
        setMetadata(metadata);
    if (const auto resource = m_source.as<tk::URLResource>()) {
        // The player's `mediaType` wins over the one in the resource. The resource is changed in
        // place, so others holding it see the new type.
        if (resource->mediaType() != m_mediaType)
            resource->setMediaType(m_mediaType);
        // The element played before has no use any more: the container shows the new one.
        if (m_mediaElement)
            mediaContainer()->removeMediaElement(m_mediaElement);
        m_mediaElement = mediaFactory()->createMediaElement(resource);
        mediaContainer()->addMediaElement(m_mediaElement);
        // The parent is checked at each play because setElement() may have brought in a new visual
        // since the last one; the media container then moves to it.
        if (mediaContainer()->parent() != element().get())
            element()->addChild(mediaContainer());
    }
    // Replaces a buffer time set earlier, and no "propertyChange" is sent because the toolkit
    // player is called directly. A value meant for this playback has to be set after play().
    player->setBufferTime(0);
    player->setMedia(m_mediaElement);
}

void MediaPlayer::pause()
{
    if (!mediaPlayer()->paused())
        mediaPlayer()->pause();
}

void MediaPlayer::stop()
{
    PlayerSupport::stopLogged([this] { mediaPlayer()->stop(); });
}

void MediaPlayer::show()
{
    const auto target = container();
    // The check makes repeated calls harmless: the visual is added once.
    if (target && !holds(*target, element()))
        add(*target, element());
}

void MediaPlayer::hide()
{
    const auto target = container();
    // Reads the member, not element(), so no visual is created merely to be removed. Only the
    // current container is searched, so hide() has to come before setContainer() when the visual
    // should leave the old one.
    if (target && m_element && holds(*target, m_element))
        remove(*target, m_element);
}

} // namespace os::ui::media
