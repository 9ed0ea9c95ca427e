#pragma once

#include "rt/core/Value.h"
#include "tk/media/MediaResource.h"

#include <QStringList>

namespace tk {

// One programme offered at several rates: a host (an address text, or an
// address object whose "host" property holds the address) and the names of
// its streams, best first. The engine plays the first stream at the host.
class DynamicStreamingResource : public MediaResource {
    RT_OBJECT
public:
    explicit DynamicStreamingResource(rt::Value host = {}, QStringList streams = {});
    ~DynamicStreamingResource() override;

    const rt::Value& host() const { return m_host; }
    void setHost(const rt::Value& host) { m_host = host; }
    // The host's address: the text itself, or an address object's "host".
    QString hostAddress() const;
    const QStringList& streams() const { return m_streams; }
    void setStreams(const QStringList& streams) { m_streams = streams; }
    const QString& streamType() const { return m_streamType; }
    void setStreamType(const QString& type) { m_streamType = type; }

    // The host and the first stream, joined by one "/"; empty without streams.
    QString firstStreamAddress() const;

private:
    rt::Value m_host;
    QStringList m_streams;
    QString m_streamType;
};

using DynamicStreamingResourcePtr = std::shared_ptr<DynamicStreamingResource>;

} // namespace tk
