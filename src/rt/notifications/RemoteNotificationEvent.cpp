/*
 * Gives the remote notification event its class description, its copy and its log text. The
 * payload and token id sit beside the base event's state, so code that rebuilds the event has to
 * pass both on.
 */
#include "rt/notifications/RemoteNotificationEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(RemoteNotificationEvent, "rt.notifications::RemoteNotificationEvent", b)
{
    b.base<Event>()
        .property("data", &RemoteNotificationEvent::data, &RemoteNotificationEvent::setData)
        .property("tokenId", &RemoteNotificationEvent::tokenId, &RemoteNotificationEvent::setTokenId);
}

RemoteNotificationEvent::RemoteNotificationEvent(QString type, bool bubbles, bool cancelable, Value data,
                                                 QString tokenId)
    : Event(std::move(type), bubbles, cancelable), m_data(std::move(data)), m_tokenId(std::move(tokenId))
{
}

// Rebuilds through the constructor, so a subclass that adds fields needs its own override to keep
// its type and fields.
EventPtr RemoteNotificationEvent::clone() const
{
    return make<RemoteNotificationEvent>(type(), bubbles(), cancelable(), m_data, m_tokenId);
}

QString RemoteNotificationEvent::toString() const
{
    return formatToString(QStringLiteral("RemoteNotificationEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("tokenId")});
}

} // namespace rt
