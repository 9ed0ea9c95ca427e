#include "os/zarn/person/GetLoggedPersonAction.h"

#include "os/ui/event/ServiceEvent.h"
#include "os/zarn/person/PersonService.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace os::zarn::person {

RT_DEFINE_CLASS(GetLoggedPersonAction, "os.zarn.person::GetLoggedPersonAction", b)
{
    b.base<rt::EventDispatcher>()
        .property("context", &GetLoggedPersonAction::context, &GetLoggedPersonAction::setContext)
        .property("data", &GetLoggedPersonAction::data)
        .method("execute", &GetLoggedPersonAction::execute);
}

GetLoggedPersonAction::GetLoggedPersonAction() : m_service(rt::make<PersonService>()) {}

void GetLoggedPersonAction::execute()
{
    if (m_operation || !m_service)
        return;
    rt::ValueList arguments;
    if (const auto list = m_context.as<rt::Array>())
        arguments = list->items();
    const rt::Listener result(this, &GetLoggedPersonAction::resultHandler);
    const rt::Listener fault(this, &GetLoggedPersonAction::faultHandler);
    const ui::rpc::IOperationPtr operation = m_service->invoke(OPERATION, arguments);
    if (!operation)
        return;
    m_operation = operation;
    // A local operation answers at once and replays its answer to these.
    operation->addOperationListener(result, fault);
}

void GetLoggedPersonAction::resultHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<ui::event::ServiceEvent>(event);
    const rt::Value result = answer && answer->operation() ? answer->operation()->result() : rt::Value();
    m_data = result.isNullish() ? rt::Value::null() : result;
    finish(event);
}

void GetLoggedPersonAction::faultHandler(const rt::EventPtr& event)
{
    m_data = rt::Value::null();
    finish(event);
}

void GetLoggedPersonAction::finish(const rt::EventPtr& event)
{
    const ui::rpc::IOperationPtr operation = std::exchange(m_operation, nullptr);
    if (operation)
        operation->removeOperationListener(rt::Listener(this, &GetLoggedPersonAction::resultHandler),
                                           rt::Listener(this, &GetLoggedPersonAction::faultHandler));
    dispatchEvent(rt::make<ui::event::ServiceEvent>(event->type(), m_data, m_context, operation));
}

} // namespace os::zarn::person
