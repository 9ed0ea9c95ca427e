/*
 * Builds two kinds of stream address by filling the public fields of a fresh object, and registers
 * those fields by name with the runtime. Neither factory checks its arguments, so an empty address
 * or descriptor is stored as given.
 */
#include "os/kernel/net/StreamingResource.h"

#include "rt/core/Class.h"

namespace os::kernel::net {

RT_DEFINE_CLASS(StreamingResource, "os.kernel.net::StreamingResource", b)
{
    b.base<rt::Object>()
        .field("url", &StreamingResource::url)
        .field("streamType", &StreamingResource::streamType)
        .field("isMulticast", &StreamingResource::isMulticast)
        .field("groupDescriptor", &StreamingResource::groupDescriptor)
        .field("streamName", &StreamingResource::streamName);
}

// isMulticast keeps its default of false and both group fields stay null, so the flag alone tells
// the two kinds apart.
std::shared_ptr<StreamingResource> StreamingResource::live(const QString& url)
{
    auto resource = rt::make<StreamingResource>();
    resource->url = url;
    resource->streamType = LIVE;
    return resource;
}

std::shared_ptr<StreamingResource> StreamingResource::multicast(const QString& url, const QString& groupDescriptor,
                                                                const QString& streamName)
{
    auto resource = rt::make<StreamingResource>();
    resource->url = url;
    resource->isMulticast = true;
    resource->groupDescriptor = groupDescriptor;
    resource->streamName = streamName;
    return resource;
}

} // namespace os::kernel::net
