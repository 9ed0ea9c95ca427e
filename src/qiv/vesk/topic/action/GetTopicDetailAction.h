#pragma once

#include "os/zarn/content/action/GetContentDetailAction.h"

namespace qiv::vesk::topic::action {

// One topic by its id: "getTopic" as "getTopicAction", on the detail
// controller's service.
class GetTopicDetailAction : public os::zarn::content::action::GetContentDetailAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getTopicAction");
    static inline const QString OPERATION = QStringLiteral("getTopic");

    GetTopicDetailAction();
};

} // namespace qiv::vesk::topic::action
