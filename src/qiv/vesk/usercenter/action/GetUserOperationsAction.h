#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::usercenter::action {

// Lists the signed-in person's records of one kind: "getReadOperations" on a
// new HomeClientService with [{personId, operation}, null, 0, 0] (the whole
// list); the reply, in the server's order, is the action's data.
class GetUserOperationsAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getUserOperationsAction");
    static inline const QString OPERATION = QStringLiteral("getReadOperations");

    GetUserOperationsAction();
};

using GetUserOperationsActionPtr = std::shared_ptr<GetUserOperationsAction>;

} // namespace qiv::vesk::usercenter::action
