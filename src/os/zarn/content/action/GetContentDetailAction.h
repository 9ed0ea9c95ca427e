#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::zarn::content::action {

// A detail request: `operation` under the action name `name`, called with
// [item id]; the detail controller gives it its service before each request.
class GetContentDetailAction : public ui::action::ServiceAction {
    RT_OBJECT
public:
    explicit GetContentDetailAction(const QString& operation = QString(), const QString& name = QString());
};

using GetContentDetailActionPtr = std::shared_ptr<GetContentDetailAction>;

} // namespace os::zarn::content::action
