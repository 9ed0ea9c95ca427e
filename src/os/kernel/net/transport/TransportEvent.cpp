/*
 * Creates, names and copies the events by which transport objects report. A sender makes one with
 * status() or the constructor and then fills the public fields its code calls for. codeName()
 * turns the code into text, and clone() carries the type, the code and those fields over to a
 * second event.
 */
#include "os/kernel/net/transport/TransportEvent.h"

#include "rt/core/Class.h"

namespace os::kernel::net::transport {

RT_DEFINE_CLASS(TransportEvent, "os.kernel.net.transport::TransportEvent", b)
{
    b.base<rt::Event>();
}

TransportEvent::TransportEvent(QString type, Code code) : rt::Event(std::move(type)), code(code) {}

// Fixes the type to "status"; a "sync" event has to come from the constructor with its type given.
std::shared_ptr<TransportEvent> TransportEvent::status(Code code)
{
    return rt::makeEvent<TransportEvent>(STATUS, code);
}

QString TransportEvent::codeName(Code code)
{
    // There is no default branch, so a compiler can warn when an enumerator is added to Code but
    // not here.
    switch (code) {
    case Code::None:
        return QStringLiteral("None");
    case Code::ConnectSuccess:
        return QStringLiteral("ConnectSuccess");
    case Code::ConnectClosed:
        return QStringLiteral("ConnectClosed");
    case Code::ConnectFailed:
        return QStringLiteral("ConnectFailed");
    case Code::ConnectRejected:
        return QStringLiteral("ConnectRejected");
    case Code::ApplicationShutdown:
        return QStringLiteral("ApplicationShutdown");
    case Code::InvalidApplication:
        return QStringLiteral("InvalidApplication");
    case Code::GroupConnectSuccess:
        return QStringLiteral("GroupConnectSuccess");
    case Code::NeighborConnect:
        return QStringLiteral("NeighborConnect");
    case Code::NeighborDisconnect:
        return QStringLiteral("NeighborDisconnect");
    case Code::MulticastPublish:
        return QStringLiteral("MulticastPublish");
    case Code::MulticastUnpublish:
        return QStringLiteral("MulticastUnpublish");
    case Code::PostingReceived:
        return QStringLiteral("PostingReceived");
    case Code::SendToReceived:
        return QStringLiteral("SendToReceived");
    case Code::StreamConnectSuccess:
        return QStringLiteral("StreamConnectSuccess");
    case Code::StreamConnectRejected:
        return QStringLiteral("StreamConnectRejected");
    case Code::StreamConnectFailed:
        return QStringLiteral("StreamConnectFailed");
    case Code::PlayFailed:
        return QStringLiteral("PlayFailed");
    }
    // Reached only for a number outside the enumeration that was cast to Code; the answer is a
    // null string.
    return QString();
}

rt::EventPtr TransportEvent::clone() const
{
    // The constructor takes no more than type and code, so the other fields are copied one by one
    // below. A field added to the class needs a line here too, or clones carry its default value.
    auto copy = rt::makeEvent<TransportEvent>(type(), code);
    copy->neighbor = neighbor;
    copy->peerID = peerID;
    copy->name = name;
    copy->message = message;
    copy->description = description;
    copy->changes = changes;
    return copy;
}

} // namespace os::kernel::net::transport
