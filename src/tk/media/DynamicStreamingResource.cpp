/*
 * Describes a programme by its host and stream names and works out the one address to play. The
 * host is kept as a loose value and is read as text only when hostAddress() is asked.
 */
#include "tk/media/DynamicStreamingResource.h"

#include "rt/core/Class.h"
#include "tk/media/StreamingURLResource.h"

namespace tk {

RT_DEFINE_CLASS(DynamicStreamingResource, "tk.media::DynamicStreamingResource", b)
{
    b.base<MediaResource>()
        .property("host", &DynamicStreamingResource::host, &DynamicStreamingResource::setHost)
        .property("streamType", &DynamicStreamingResource::streamType, &DynamicStreamingResource::setStreamType);
}

DynamicStreamingResource::DynamicStreamingResource(rt::Value host, QStringList streams)
    : m_host(std::move(host)), m_streams(std::move(streams)), m_streamType(StreamingURLResource::LIVE_OR_RECORDED)
{
}

DynamicStreamingResource::~DynamicStreamingResource() = default;

QString DynamicStreamingResource::hostAddress() const
{
    if (m_host.isString())
        return m_host.stringValue();
    if (m_host.isObject()) {
        const rt::Value address = m_host.get(QStringLiteral("host"));
        // An address object without a "host" gives an empty text rather than the word for a
        // missing value.
        return address.isNullish() ? QString() : address.toString();
    }
    return {};
}

QString DynamicStreamingResource::firstStreamAddress() const
{
    if (m_streams.isEmpty())
        return {};
    QString host = hostAddress();
    // All slashes at the seam are removed before one is put back: "media//" and "/one" give
    // "media/one".
    while (host.endsWith(u'/'))
        host.chop(1);
    QString stream = m_streams.first();
    while (stream.startsWith(u'/'))
        stream.remove(0, 1);
    return host + u'/' + stream;
}

} // namespace tk
