#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::usercenter::action {

// Stores reading and collect records: "saveReadOperations" on
// "homeClientServiceRO", called with [records]; the server answers "1" once
// they are kept. One call runs at a time (a second execute is dropped).
class SaveReadOperationsAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("saveReadOperationsAction");
    static inline const QString OPERATION = QStringLiteral("saveReadOperations");
    static inline const QString DESTINATION = QStringLiteral("homeClientServiceRO");

    SaveReadOperationsAction();
};

using SaveReadOperationsActionPtr = std::shared_ptr<SaveReadOperationsAction>;

} // namespace qiv::vesk::usercenter::action
