/*
 * Adds a stream type to an address and registers it as a readable and writable property. The type
 * is stored as given, without a check against the constants.
 */
#include "tk/media/StreamingURLResource.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(StreamingURLResource, "tk.media::StreamingURLResource", b)
{
    b.base<URLResource>().property("streamType", &StreamingURLResource::streamType,
                                   &StreamingURLResource::setStreamType);
}

StreamingURLResource::StreamingURLResource(QString url, QString streamType)
    : URLResource(std::move(url)), m_streamType(std::move(streamType))
{
}

StreamingURLResource::~StreamingURLResource() = default;

} // namespace tk
