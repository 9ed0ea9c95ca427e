/*
 * Answers an operation by finding a method of the same name on the service's local object and
 * calling it at once. handle() turns the outcome into an event: a plain value becomes a result, a
 * caught error goes through fail() and becomes a fault, and a returned operation is linked by
 * chain(), whose relay passes the inner answer on when it comes. The answer travels by event only,
 * so every path of handle() returns toValue() whatever happened.
 */
#include "os/ui/rpc/local/LocalOperation.h"

#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/IService.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/remoting/Fault.h"

namespace os::ui::rpc::local {

using event::ServiceEvent;

RT_DEFINE_CLASS(LocalOperation, "os.ui.rpc.local::LocalOperation", b)
{
    b.base<Operation>().factory([](const rt::ValueList& a) -> rt::ObjectPtr {
        const auto arg = [&a](std::size_t i) { return rt::argumentOr(a, i, rt::Value::null()); };
        return rt::make<LocalOperation>(arg(0).as<IService>(), rt::textArgument(a, 1), arg(2), arg(3));
    });
}

LocalOperation::LocalOperation(const IServicePtr& service, const QString& name, const rt::Value& context,
                               const rt::Value& owner)
    : Operation(service, name, context, owner)
{
}

LocalOperation::~LocalOperation() = default;

rt::Value LocalOperation::handle(const rt::EventPtr&)
{
    const IServicePtr owner = service();
    const auto object = owner ? owner->local().as<rt::Object>() : nullptr;
    // The platform's errors for a call on nothing and for a missing method.
    if (!object) {
        fail(rt::TypeError(QStringLiteral("Cannot access a property or method of a null object reference."), 1009));
        return toValue();
    }
    const rt::MethodInfo* method = object->getClass().findMethod(name());
    if (!method) {
        fail(rt::TypeError(QStringLiteral("%1 is not a function.").arg(name()), 1006));
        return toValue();
    }
    // Only the call itself stands inside the try: an error thrown while the answer is passed on
    // below leaves handle() and is not turned into a fault of this operation.
    rt::Value answer;
    try {
        answer = method->call(*object, arguments());
    } catch (const rt::Error& error) {
        fail(error);
        return toValue();
    } catch (const std::exception& error) {
        // A plain C++ exception gives only its what() text, which is read as UTF-8.
        fail(rt::Error(QString::fromUtf8(error.what())));
        return toValue();
    }
    if (const auto inner = answer.as<IOperation>())
        chain(inner);
    else
        dispatchResult(answer);
    return toValue();
}

void LocalOperation::chain(const IOperationPtr& inner)
{
    // The operation must already be owned by a shared_ptr here, or shared_from_this() throws.
    const auto self = std::static_pointer_cast<LocalOperation>(shared_from_this());
    // The answer is taken as well as passed on, so that a listener added to
    // this operation after it answered reads the inner operation's answer.
    const auto relay = rt::Listener::function([self](const rt::EventPtr& e) {
        if (const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(e)) {
            if (e->type() == ServiceEvent::RESULT)
                self->setResult(answer->result());
            else
                self->setFault(answer->fault());
        }
        self->dispatchEvent(e);
    });
    inner->addEventListener(ServiceEvent::RESULT, relay);
    inner->addEventListener(ServiceEvent::FAULT, relay);
}

void LocalOperation::fail(const rt::Error& error)
{
    // A missing method "load", for example, gives the code "1006" and the message "load is not a
    // function."
    dispatchFault(
        rt::Value(rt::remoting::Fault::create(QString::number(error.errorID()), error.message(), error.toString())));
}

} // namespace os::ui::rpc::local
