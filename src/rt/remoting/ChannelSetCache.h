#pragma once

#include "rt/remoting/ChannelSet.h"

#include <QHash>

namespace rt::remoting {

// Channel sets by endpoint and channel id: every remote object that asks for
// the same pair talks over one channel set, and so over one session. Sets
// are made on first request (with one plain AMF channel) and kept as long as
// the cache.
class ChannelSetCache {
public:
    ChannelSetPtr getChannelSet(const QString& channelId, const QString& endpoint);
    // "endpoint#channelId"
    static QString keyOf(const QString& channelId, const QString& endpoint);
    qsizetype size() const { return m_sets.size(); }

private:
    QHash<QString, ChannelSetPtr> m_sets;
};

} // namespace rt::remoting
