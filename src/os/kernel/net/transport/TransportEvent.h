#pragma once

#include "rt/events/Event.h"

#include <QList>

namespace os::kernel::net::transport {

// What a transport object reports: a status of a connection, membership or
// stream ("status"), or a synchronisation of a shared object ("sync"). The
// fields beyond the code are filled as the code needs them.
class TransportEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString STATUS = QStringLiteral("status");
    static inline const QString SYNC = QStringLiteral("sync");

    enum class Code {
        None,
        // Connection.
        ConnectSuccess,
        ConnectClosed,
        ConnectFailed,
        ConnectRejected,
        ApplicationShutdown,
        InvalidApplication,
        GroupConnectSuccess,
        // Group membership: `neighbor` and `peerID`; `name` of the stream;
        // `message` received.
        NeighborConnect,
        NeighborDisconnect,
        MulticastPublish,
        MulticastUnpublish,
        PostingReceived,
        SendToReceived,
        // Stream: `description` gives the reason of a failed play.
        StreamConnectSuccess,
        StreamConnectRejected,
        StreamConnectFailed,
        PlayFailed,
    };

    // One entry of a synchronisation: what happened ("change", "delete",
    // "success", "reject", "clear") to which property.
    struct Change {
        QString code;
        QString name;
    };

    explicit TransportEvent(QString type = STATUS, Code code = Code::None);
    static std::shared_ptr<TransportEvent> status(Code code);

    // "ConnectSuccess", "NeighborConnect", ...
    static QString codeName(Code code);

    rt::EventPtr clone() const override;

    Code code = Code::None;
    QString neighbor;
    QString peerID;
    QString name;
    rt::Value message;
    QString description;
    QList<Change> changes;
};

using TransportEventPtr = std::shared_ptr<TransportEvent>;

} // namespace os::kernel::net::transport
