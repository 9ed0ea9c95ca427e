#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::ui::collaboration::contacts {

// Loads one group with its members: "getSocialGroupInfo" on a
// PersonGroupService, with the context [group id, true].
//
// Lifetime: as ServiceAction; its owner holds it.
class GetGroupAction : public action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getSocialGroupInfoAction");
    static inline const QString OPERATION = QStringLiteral("getSocialGroupInfo");

    GetGroupAction();
};

using GetGroupActionPtr = std::shared_ptr<GetGroupAction>;

} // namespace os::ui::collaboration::contacts
