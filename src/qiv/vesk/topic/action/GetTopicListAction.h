#pragma once

#include "os/zarn/content/action/GetContentsAction.h"

namespace qiv::vesk::topic::action {

// The topic column's list request: "getTopicList" as "GetTopicListAction",
// on the service its user gives it.
class GetTopicListAction : public os::zarn::content::action::GetContentsAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("GetTopicListAction");
    static inline const QString OPERATION = QStringLiteral("getTopicList");

    GetTopicListAction();
};

} // namespace qiv::vesk::topic::action
