/*
 * Runs one remote call at a time and turns its answer into the action's own events. handle marks
 * the action as executing, gives the target its values and lets invoke build the arguments, find
 * the service and start the operation. The operation's listeners then lead to handleResult,
 * handleFault or handleEnd, which clear the mark before they report, so a listener of the report
 * can execute the action again at once. Destination and operation come from their own fields or
 * from the two halves of the uri.
 */
#include "os/ui/action/ServiceAction.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace os::ui::action {

RT_DEFINE_CLASS(ServiceAction, "os.ui.action::ServiceAction", b)
{
    b.base<ViewAction>()
        .implements<IServiceAction>()
        .property("operation", &ServiceAction::operation, &ServiceAction::setOperation)
        .property("resultItemFactory", &ServiceAction::resultItemFactory, &ServiceAction::setResultItemFactory)
        .property("waiting", &ServiceAction::waiting, &ServiceAction::setWaiting)
        .property("executing", &ServiceAction::executing);
}

using kernel::event::CommandEvent;

ServiceAction::ServiceAction(const QString& name, const QString& uri, const rt::Value& context, const rt::Value& owner)
{
    if (!name.isEmpty())
        setName(name);
    if (!uri.isEmpty())
        setUri(uri);
    if (!context.isNullish())
        setContext(context);
    if (!owner.isNullish())
        setOwner(owner);
}

ServiceAction::~ServiceAction() = default;

void ServiceAction::setResultItemFactory(const rt::Value& factory)
{
    m_resultItemFactory = factory.isNullish() ? nullptr : kernel::lang::Factory::asFactory(factory);
}

QString ServiceAction::uriPart(bool destination) const
{
    const QString address = uri();
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    // A dot at 0 or no dot (-1) gives no part. "orders.item.load" has its last dot at 11, so the
    // destination is "orders.item" and the operation "load".
    if (dot <= 0)
        return {};
    return destination ? address.left(dot) : address.mid(dot + 1);
}

rpc::IServicePtr ServiceAction::service() const
{
    // The destination half of the uri is stored as if setService had been given it, then replaced
    // by the Service made from it. A uri set after that no longer changes the destination until
    // setService clears it, whereas operation() reads the uri anew each time.
    if (m_service.isNullish())
        if (const QString name = uriPart(true); !name.isEmpty())
            m_service = rt::Value(name);
    if (m_service.isString())
        m_service = rt::toValue(rt::make<rpc::Service>(m_service.stringValue(), owner()));
    return m_service.as<rpc::IService>();
}

void ServiceAction::setService(const rt::Value& service)
{
    m_service = service;
}

QString ServiceAction::operation() const
{
    return m_operation.isEmpty() ? uriPart(false) : m_operation;
}

rt::Value ServiceAction::handle(const rt::EventPtr& event)
{
    if (m_executing)
        return toValue();
    // Marked before handleTarget, since setting the target's properties can run code that executes
    // this action again.
    m_executing = true;
    handleTarget(event ? rt::toValue(event) : rt::Value::null());
    const rpc::IOperationPtr call = invoke(context(), properties());
    if (!call) {
        // No listener was added, so nothing else would clear the mark and later executions would
        // do nothing.
        m_executing = false;
        dispatchFault(QStringLiteral("no service to call"));
        return toValue();
    }
    // handleEnd is passed twice, for the two ways a call can end without an answer, and tells them
    // apart by the event's type.
    call->addOperationListener(
        rt::Listener(this, &ServiceAction::handleResult), rt::Listener(this, &ServiceAction::handleFault), {},
        rt::Listener(this, &ServiceAction::handleEnd), rt::Listener(this, &ServiceAction::handleEnd));
    return toValue();
}

rpc::IOperationPtr ServiceAction::invoke(const rt::Value& context, const rt::Value& /*properties*/)
{
    rt::ArrayPtr arguments = context.as<rt::Array>();
    rt::ValueList items;
    if (arguments) {
        // The items are copied before the name goes in front: with the context [7, "x"] and the
        // operation "load" the service is called with 7 and "x", while the context becomes
        // ["load", 7, "x"].
        items = arguments->items();
    } else {
        arguments = rt::Array::create();
        // Another kind of context is the one argument; the caller's object stays as it is.
        if (!context.isNullish()) {
            items.push_back(context);
            arguments->push(context);
        }
    }
    const QString name = operation();
    arguments->insertAt(0, rt::Value(name));
    // Set before the service is looked up, so the context is changed even when no call is made.
    setContext(rt::toValue(arguments));
    const rpc::IServicePtr target = service();
    if (!target) {
        rt::Log::getLogger(QStringLiteral("ServiceAction"))
            .error(QStringLiteral("'{0}' names no service: '{1}' is not called"), this->name(), name);
        return nullptr;
    }
    const rpc::IOperationPtr call = target->invoke(name, items);
    if (call && m_waiting.isString())
        call->showWaitingWindow(m_waiting.stringValue());
    return call;
}

void ServiceAction::handleResult(const rt::EventPtr& event)
{
    m_executing = false;
    const auto answer = std::dynamic_pointer_cast<CommandEvent>(event);
    // An event that is no CommandEvent counts as an answer of null.
    const rt::Value result = answer ? answer->result() : rt::Value::null();
    setData(result);
    dispatchResult(result);
    if (!view().isNullish())
        Surface::viewManager()->open(view(), target(), data(), context());
    // The source of expressions is now the action, not the triggering event as in handle, so a
    // targetData of "#data" reads the result just stored.
    handleTarget(toValue());
}

void ServiceAction::handleFault(const rt::EventPtr& event)
{
    m_executing = false;
    const auto answer = std::dynamic_pointer_cast<CommandEvent>(event);
    dispatchFault(answer ? answer->fault() : rt::Value::null());
}

void ServiceAction::handleEnd(const rt::EventPtr& event)
{
    // A call that ends without an answer frees the action for the next one.
    m_executing = false;
    if (event->type() == CommandEvent::TIMEOUT)
        dispatchTimeout();
    else
        dispatchCancel();
}

} // namespace os::ui::action
