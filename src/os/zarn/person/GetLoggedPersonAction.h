#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::zarn::person {

// Fetches the person record of a signed-in user: "getUserDefaultPerson" on
// its service (a PersonService unless another is set), called as every
// service action calls: the caller sets a new array holding the user name
// as the action's context for each execution and listens for "result" (the
// action's `data` is then the person record, null when the server has
// none) and "fault". An execution while a call is out does nothing.
//
// Lifetime: as ServiceAction; its owner holds it.
class GetLoggedPersonAction : public ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("GetLoggedPersonAction");
    static inline const QString OPERATION = QStringLiteral("getUserDefaultPerson");

    GetLoggedPersonAction();
};

using GetLoggedPersonActionPtr = std::shared_ptr<GetLoggedPersonAction>;

} // namespace os::zarn::person
