#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/remoting/ChannelSet.h"

#include <QHash>

namespace rt::remoting {

class Operation;

// The client side of one server destination: its remote methods are
// Operations, one per name, sent over the remote object's channel set.
// Result and fault events of an operation that has no listener of their own
// come to the remote object's listeners.
class RemoteObject : public EventDispatcher {
    RT_OBJECT
public:
    explicit RemoteObject(QString destination = {});
    static std::shared_ptr<RemoteObject> create(QString destination = {});

    const QString& destination() const { return m_destination; }
    void setDestination(const QString& destination) { m_destination = destination; }
    // Setting an endpoint gives the remote object a channel set of its own
    // with one plain AMF channel on it; a channel set set afterwards (a shared
    // one) replaces it.
    const QString& endpoint() const { return m_endpoint; }
    void setEndpoint(const QString& endpoint);
    const ChannelSetPtr& channelSet() const { return m_channelSet; }
    void setChannelSet(const ChannelSetPtr& channelSet) { m_channelSet = channelSet; }
    // Seconds a call waits for its answer (0: no limit).
    int requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(int seconds) { m_requestTimeout = seconds; }

    // The operation of that name, made on first request and kept.
    std::shared_ptr<Operation> getOperation(const QString& name);

private:
    QString m_destination;
    QString m_endpoint;
    ChannelSetPtr m_channelSet;
    int m_requestTimeout = 0;
    QHash<QString, std::shared_ptr<Operation>> m_operations;
};

using RemoteObjectPtr = std::shared_ptr<RemoteObject>;

} // namespace rt::remoting
