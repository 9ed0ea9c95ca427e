#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/remoting/AsyncToken.h"

namespace rt::remoting {

class RemoteObject;

// One remote method of a remote object. Each send() is one call with its own
// token; its answer goes, in this order, to the token's responders, then
// (unless one of them prevented the event's default) to the operation's
// "result" or "fault" listeners, or, when the operation has none of that
// type, to the remote object's. A call under way keeps the operation and
// its remote object alive until it is answered.
class Operation : public EventDispatcher {
    RT_OBJECT
public:
    Operation(const std::shared_ptr<RemoteObject>& service, QString name);

    const QString& name() const { return m_name; }
    std::shared_ptr<RemoteObject> service() const { return m_service.lock(); }
    // The arguments of a send() that names none.
    const ValueList& arguments() const { return m_arguments; }
    void setArguments(ValueList arguments) { m_arguments = std::move(arguments); }
    // The result of the last call that succeeded.
    const Value& lastResult() const { return m_lastResult; }

    AsyncTokenPtr send();
    // A call with these arguments (the argument list stays as it was).
    AsyncTokenPtr send(const ValueList& arguments);

private:
    void dispatchRpcEvent(const EventPtr& event);

    std::weak_ptr<RemoteObject> m_service;
    QString m_name;
    ValueList m_arguments;
    Value m_lastResult;
};

using OperationPtr = std::shared_ptr<Operation>;

} // namespace rt::remoting
