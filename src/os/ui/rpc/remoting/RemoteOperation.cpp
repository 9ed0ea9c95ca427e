/*
 * Sends an operation to the server through the remote object of its service. handle() prepares a
 * request under the operation's name, sends it and returns at once; the answer comes later through
 * a responder, which calls the result or fault handler. Without a remote object nothing is sent,
 * and the fault is dispatched before handle() returns.
 */
#include "os/ui/rpc/remoting/RemoteOperation.h"

#include "os/ui/rpc/IService.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/remoting/ClientIdentity.h"
#include "rt/remoting/Fault.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/Responder.h"

namespace os::ui::rpc::remoting {

RT_DEFINE_CLASS(RemoteOperation, "os.ui.rpc.remoting::RemoteOperation", b)
{
    b.base<Operation>().factory([](const rt::ValueList& a) -> rt::ObjectPtr {
        // Arguments missing from the list are read as null.
        const auto arg = [&a](std::size_t i) { return rt::argumentOr(a, i, rt::Value::null()); };
        return rt::make<RemoteOperation>(arg(0).as<IService>(), rt::textArgument(a, 1), arg(2), arg(3));
    });
}

RemoteOperation::RemoteOperation(const IServicePtr& service, const QString& name, const rt::Value& context,
                                 const rt::Value& owner)
    : Operation(service, name, context, owner)
{
}

RemoteOperation::~RemoteOperation() = default;

rt::Value RemoteOperation::handle(const rt::EventPtr&)
{
    // Each request stands alone: the server gives it a client id of its own.
    rt::remoting::ClientIdentity::getInstance()->setId(QString());
    // Either a missing service or one whose remote() is not a RemoteObject ends in the fault
    // below.
    const IServicePtr owner = service();
    const auto remote = owner ? owner->remote().as<rt::remoting::RemoteObject>() : nullptr;
    if (!remote) {
        dispatchFault(rt::Value(
            rt::remoting::Fault::create(QStringLiteral("Client.Error.MessageSend"), QStringLiteral("Send failed"),
                                        QStringLiteral("No remote object for the operation '%1'.").arg(name()))));
        return toValue();
    }
    const auto method = remote->getOperation(name());
    // The arguments have to be in place before send(), which takes none itself.
    method->setArguments(arguments());
    // The request holds this operation until its answer has come.
    const auto self = std::static_pointer_cast<RemoteOperation>(shared_from_this());
    method->send()->addResponder(rt::remoting::Responder::create(
        [self](const rt::Value& notice) { self->handleResultEvent(notice.as<rt::Event>()); },
        [self](const rt::Value& notice) { self->handleFaultEvent(notice.as<rt::Event>()); }));
    return toValue();
}

} // namespace os::ui::rpc::remoting
