#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::zarn::person {

// Registers a new account: "regUser" on its service (a PersonService
// unless another is set). The caller sets a new array of the user name,
// the password and the nickname as the action's context for each execution
// and listens for "result" (the action's `data` is then a record with
// `resCode`, "1" when registered, and `resMessage`, the text to show) and
// "fault". An execution while a call is out does nothing.
//
// Lifetime: as ServiceAction; its owner holds it.
class RegUserPersonAction : public ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("regUserPersonAction");
    static inline const QString OPERATION = QStringLiteral("regUser");

    RegUserPersonAction();
};

using RegUserPersonActionPtr = std::shared_ptr<RegUserPersonAction>;

} // namespace os::zarn::person
