/*
 * Hands out one shared channel set per pair of endpoint and channel id, building it with a single
 * channel on the first request. Later requests with the same pair get the same pointer, including
 * its login state.
 */
#include "rt/remoting/ChannelSetCache.h"

namespace rt::remoting {

QString ChannelSetCache::keyOf(const QString& channelId, const QString& endpoint)
{
    return endpoint + QLatin1Char('#') + channelId;
}

ChannelSetPtr ChannelSetCache::getChannelSet(const QString& channelId, const QString& endpoint)
{
    const QString key = keyOf(channelId, endpoint);
    if (const auto it = m_sets.constFind(key); it != m_sets.cend())
        return *it;
    auto set = ChannelSet::create();
    set->addChannel(AmfChannel::create(channelId, endpoint));
    m_sets.insert(key, set);
    return set;
}

} // namespace rt::remoting
