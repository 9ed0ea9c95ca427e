#pragma once

#include "os/zarn/content/action/GetContentsAction.h"

namespace os::zarn::information::action {

// The information columns' list request: "getInformations" as "getInformationsAction".
class GetInformationsAction : public content::action::GetContentsAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getInformationsAction");
    static inline const QString OPERATION = QStringLiteral("getInformations");

    GetInformationsAction();
};

} // namespace os::zarn::information::action
