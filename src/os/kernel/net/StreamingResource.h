#pragma once

#include "rt/core/Object.h"

namespace os::kernel::net {

// Where a player finds a live stream: at an address on a streaming server,
// or, in a multicast group, by the group's descriptor and the stream name.
class StreamingResource : public rt::Object {
    RT_OBJECT
public:
    static inline const QString LIVE = QStringLiteral("live");

    StreamingResource() = default;

    // A stream of the live type at the address.
    static std::shared_ptr<StreamingResource> live(const QString& url);
    // The stream of that name in the group that the descriptor text describes.
    static std::shared_ptr<StreamingResource> multicast(const QString& url, const QString& groupDescriptor,
                                                        const QString& streamName);

    QString url;
    // LIVE for a server stream; null for a multicast one.
    QString streamType;
    bool isMulticast = false;
    QString groupDescriptor;
    QString streamName;
};

using StreamingResourcePtr = std::shared_ptr<StreamingResource>;

} // namespace os::kernel::net
