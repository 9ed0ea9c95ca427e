#pragma once

#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/IService.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::person {

// Fetches the person record of a signed-in user: "getUserDefaultPerson" on
// its service (a PersonService unless another is set) with the items of its
// context list (the user name) as the arguments. When the call answers it
// dispatches a ServiceEvent "result" (`data` is then the person record, null
// when the server has none) or "fault", carrying the operation. An
// execute() while a call is out does nothing.
//
// Lifetime. Its owner holds it; the call under way holds its operation, and
// the action hears it through member listeners (held weakly), so an action
// dropped before the answer simply hears nothing.
class GetLoggedPersonAction : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString OPERATION = QStringLiteral("getUserDefaultPerson");

    GetLoggedPersonAction();

    ui::rpc::IServicePtr service() const { return m_service; }
    void setService(const ui::rpc::IServicePtr& service) { m_service = service; }
    // An array of the call's arguments.
    const rt::Value& context() const { return m_context; }
    void setContext(const rt::Value& context) { m_context = context; }
    const rt::Value& data() const { return m_data; }
    bool running() const { return static_cast<bool>(m_operation); }

    void execute();

private:
    void resultHandler(const rt::EventPtr& event);
    void faultHandler(const rt::EventPtr& event);
    // Ends the call and dispatches the event again as the action's own.
    void finish(const rt::EventPtr& event);

    ui::rpc::IServicePtr m_service;
    rt::Value m_context = rt::Value::null();
    rt::Value m_data = rt::Value::null();
    ui::rpc::IOperationPtr m_operation;
};

using GetLoggedPersonActionPtr = std::shared_ptr<GetLoggedPersonAction>;

} // namespace os::zarn::person
