#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::usercenter::action {

// Removes one record: "removeReadOperation" on a new HomeClientService with
// [record], the record as "getReadOperations" gave it; the reply is not read.
class RemoveReadOperationAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("removeReadOperationAction");
    static inline const QString OPERATION = QStringLiteral("removeReadOperation");

    RemoveReadOperationAction();
};

using RemoveReadOperationActionPtr = std::shared_ptr<RemoveReadOperationAction>;

} // namespace qiv::vesk::usercenter::action
