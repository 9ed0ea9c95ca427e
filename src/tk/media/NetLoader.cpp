/*
 * Decides in two steps whether a resource can be played. canHandleResource() accepts by kind and
 * scheme, while createNetStream() builds the URL and gives the reason when it cannot play. The
 * first accepts more than the second can open, so callers must still check the error.
 */
#include "tk/media/NetLoader.h"

#include "rt/core/Class.h"
#include "tk/media/DynamicStreamingResource.h"
#include "tk/media/URLResource.h"

namespace tk {

RT_DEFINE_CLASS(NetLoader, "tk.media::NetLoader", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {

const QStringList& streamSchemes()
{
    static const QStringList schemes = {QStringLiteral("rtmp"), QStringLiteral("rtmpt"), QStringLiteral("rtmps"),
                                        QStringLiteral("rtmpe"), QStringLiteral("rtmpte")};
    return schemes;
}

bool playable(const QString& scheme)
{
    return scheme == u"http" || scheme == u"https" || scheme == u"file";
}

} // namespace

NetLoader::NetLoader() = default;
NetLoader::~NetLoader() = default;

QString NetLoader::addressOf(const MediaResourcePtr& resource)
{
    // A null resource fails both casts and ends as an empty address.
    if (const auto url = std::dynamic_pointer_cast<URLResource>(resource))
        return url->url();
    if (const auto dynamic = std::dynamic_pointer_cast<DynamicStreamingResource>(resource))
        return dynamic->firstStreamAddress();
    return {};
}

bool NetLoader::canHandleResource(const MediaResourcePtr& resource) const
{
    // Accepted without a look at its address; an unplayable one is found in createNetStream().
    if (std::dynamic_pointer_cast<DynamicStreamingResource>(resource))
        return true;
    if (!std::dynamic_pointer_cast<URLResource>(resource))
        return false;
    // A relative address has an empty scheme, which is in neither list, and is refused.
    const QString scheme = QUrl(addressOf(resource)).scheme().toLower();
    return playable(scheme) || streamSchemes().contains(scheme);
}

NetLoader::NetStream NetLoader::createNetStream(const MediaResourcePtr& resource)
{
    const QString address = addressOf(resource);
    NetStream stream{QUrl(address, QUrl::TolerantMode), {}};
    const QString scheme = stream.url.scheme().toLower();
    // The URL stays filled in beside an error, so only an empty error means it can be played. An
    // rtmp address, for example, is a valid URL but ends in the second message.
    if (address.isEmpty() || !stream.url.isValid())
        stream.error = QStringLiteral("no address to play: '%1'").arg(address);
    else if (!playable(scheme))
        stream.error = QStringLiteral("no transport for %1 streams is built in: %2").arg(scheme, address);
    return stream;
}

} // namespace tk
