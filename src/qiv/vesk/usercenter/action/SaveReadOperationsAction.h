#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::usercenter::action {

// Stores one reading or collect record: "saveReadOperations" on a new
// HomeClientService, called with [record] (a UserOperation); the server
// answers "1" when a new collection was kept. One call runs at a time (a
// second execute while one is out sends nothing).
class SaveReadOperationsAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("saveReadOperationsAction");
    static inline const QString OPERATION = QStringLiteral("saveReadOperations");

    SaveReadOperationsAction();
};

using SaveReadOperationsActionPtr = std::shared_ptr<SaveReadOperationsAction>;

} // namespace qiv::vesk::usercenter::action
