/*
 * Carries a service call's operation as the command of an action event. There is no separate
 * operation field: the setter stores through the base's action, and the getter looks at the base's
 * command and recovers the operation from it. Construction by argument list, copying and the text
 * form are defined here too.
 */
#include "os/ui/event/ServiceEvent.h"

#include "os/ui/rpc/IOperation.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::event {

RT_DEFINE_CLASS(ServiceEvent, "os.ui.event::ServiceEvent", b)
{
    b.base<kernel::event::ActionEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments go by position: type, data, context, operation, bubbles, cancelable.
            // Missing ones after the type become null, or false for the two flags.
            return rt::makeEvent<ServiceEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                               rt::argumentOr(args, 2, rt::Value::null()),
                                               rt::argumentOr(args, 3, rt::Value::null()).as<rpc::IOperation>(),
                                               rt::argumentOr(args, 4, false).toBoolean(),
                                               rt::argumentOr(args, 5, false).toBoolean());
        })
        .property("operation", &ServiceEvent::operation, &ServiceEvent::setOperation);
}

ServiceEvent::ServiceEvent(QString type, rt::Value data, rt::Value context, const rpc::IOperationPtr& operation,
                           bool bubbles, bool cancelable)
    : ActionEvent(std::move(type), std::move(data), std::move(context), operation, bubbles, cancelable)
{
}

ServiceEvent::~ServiceEvent() = default;

rpc::IOperationPtr ServiceEvent::operation() const
{
    const kernel::command::ICommandPtr& current = command();
    auto* operation = dynamic_cast<rpc::IOperation*>(current.get());
    // The new pointer shares ownership with the command but points at its operation part, so
    // holding the operation keeps the whole command alive.
    return operation ? rpc::IOperationPtr(current, operation) : nullptr;
}

void ServiceEvent::setOperation(const rpc::IOperationPtr& operation)
{
    setAction(operation);
}

rt::EventPtr ServiceEvent::clone() const
{
    // Goes through operation(), so a command of another kind reaches the copy as null.
    return rt::makeEvent<ServiceEvent>(type(), data(), context(), operation(), bubbles(), cancelable());
}

QString ServiceEvent::toString() const
{
    return formatToString(QStringLiteral("ServiceEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data"), QStringLiteral("result"),
                           QStringLiteral("fault")});
}

} // namespace os::ui::event
