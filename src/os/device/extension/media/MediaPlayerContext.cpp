/*
 * Turns player operations into named calls to the native side and hands each answer back as a
 * truth value, an integer or a number. No playback state is cached, so a query such as isPlaying
 * or getPlaybackTime asks the native player every time. The two bindable texts are a separate
 * path: writing them goes through the change helper and makes no native call. Player events come
 * the other way, through listeners the constructor attaches to the context itself.
 */
#include "os/device/extension/media/MediaPlayerContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::device::extension::media {

RT_DEFINE_CLASS(MediaPlayerContext, "os.device.extension.media::MediaPlayerContext", b)
{
    // The property "url" and the method "setUrl" are different things under similar names: the
    // property writes through setBoundUrl and stays in this object, while the method sends the
    // address to the player.
    b.base<NativeExtensionContext>()
        .property("url", &MediaPlayerContext::url, &MediaPlayerContext::setBoundUrl)
        .method("setUrl", &MediaPlayerContext::setUrl)
        .property("loadState", &MediaPlayerContext::loadState, &MediaPlayerContext::setLoadState)
        .method("isSeekable", &MediaPlayerContext::isSeekable)
        .method("isPlaying", &MediaPlayerContext::isPlaying)
        .method("play", &MediaPlayerContext::play)
        .method("pause", &MediaPlayerContext::pause)
        .method("stop", &MediaPlayerContext::stop)
        .method("show", &MediaPlayerContext::show)
        .method("hide", &MediaPlayerContext::hide)
        .method("getState", &MediaPlayerContext::getState)
        .method("getDuration", &MediaPlayerContext::getDuration)
        .method("getPlaybackTime", &MediaPlayerContext::getPlaybackTime)
        .method("setPlaybackTime", &MediaPlayerContext::setPlaybackTime);
}

MediaPlayerContext::MediaPlayerContext() : NativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, MEDIA)
{
    // Both handlers are virtual and are passed as member pointers, so a subclass's override is the
    // one that runs, although the listeners are attached in this base constructor.
    addEventListener(LOAD_STATE_CHANGE, rt::Listener(this, &MediaPlayerContext::loadStateChangeHandler));
    addEventListener(PLAYBACK_FINISH, rt::Listener(this, &MediaPlayerContext::playbackFinishHandler));
}

std::shared_ptr<MediaPlayerContext> MediaPlayerContext::instance()
{
    static std::shared_ptr<MediaPlayerContext> shared;
    if (!shared) {
        shared = rt::make<MediaPlayerContext>();
        // The hook drops the shared pointer, so the next call to instance() makes a new context
        // and registers a new hook with it. The lambda needs no capture because the pointer is
        // static.
        rt::Singletons::onCreated([] { shared.reset(); });
    }
    return shared;
}

void MediaPlayerContext::setBoundUrl(const QString& url)
{
    // The text is the name the property is registered under above; rename the two together.
    ui::util::Changes::propertyChange(*this, m_url, url, QStringLiteral("url"));
}

void MediaPlayerContext::setLoadState(const QString& state)
{
    ui::util::Changes::propertyChange(*this, m_loadState, state, QStringLiteral("loadState"));
}

void MediaPlayerContext::loadStateChangeHandler(const rt::EventPtr& /*event*/) {}

void MediaPlayerContext::playbackFinishHandler(const rt::EventPtr& /*event*/) {}

bool MediaPlayerContext::setUrl(const QString& address)
{
    return callTruth(QStringLiteral("setUrl"), {address});
}

bool MediaPlayerContext::isSeekable()
{
    return callTruth(QStringLiteral("isSeekable"));
}

bool MediaPlayerContext::isPlaying()
{
    return callTruth(QStringLiteral("isPlaying"));
}

bool MediaPlayerContext::play(const QString& address)
{
    // An empty address, the default, skips setUrl, so "play" goes out alone and no address is
    // sent. With an address the order matters: the player has to receive it before it is told to
    // play. The bindable url is not updated on either path.
    if (!address.isEmpty())
        setUrl(address);
    return callTruth(QStringLiteral("play"));
}

bool MediaPlayerContext::pause()
{
    return callTruth(QStringLiteral("pause"));
}

bool MediaPlayerContext::stop()
{
    return callTruth(QStringLiteral("stop"));
}

bool MediaPlayerContext::show()
{
    return callTruth(QStringLiteral("show"));
}

bool MediaPlayerContext::hide()
{
    return callTruth(QStringLiteral("hide"));
}

int MediaPlayerContext::getState()
{
    return callInteger(QStringLiteral("getState"));
}

double MediaPlayerContext::getDuration()
{
    return callNumber(QStringLiteral("getDuration"));
}

double MediaPlayerContext::getBufferPercentage()
{
    return callNumber(QStringLiteral("getBufferPercentage"));
}

double MediaPlayerContext::getPlaybackTime()
{
    return callNumber(QStringLiteral("getPlaybackTime"));
}

bool MediaPlayerContext::setPlaybackTime(double time)
{
    return callTruth(QStringLiteral("setPlaybackTime"), {time});
}

double MediaPlayerContext::getInitialPlaybackTime()
{
    return callNumber(QStringLiteral("getInitialPlaybackTime"));
}

bool MediaPlayerContext::setInitialPlaybackTime(double time)
{
    return callTruth(QStringLiteral("setInitialPlaybackTime"), {time});
}

double MediaPlayerContext::getEndPlaybackTime()
{
    return callNumber(QStringLiteral("getEndPlaybackTime"));
}

bool MediaPlayerContext::setEndPlaybackTime(double time)
{
    return callTruth(QStringLiteral("setEndPlaybackTime"), {time});
}

} // namespace os::device::extension::media
