#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::zarn::content::action {

// A column's list request: `operation` under the action name `name`. The
// paging list sets its arguments (the column's fetch context, then the
// offset and the page size) and executes it; the list controller gives it
// its service.
class GetContentsAction : public ui::action::ServiceAction {
    RT_OBJECT
public:
    explicit GetContentsAction(const QString& operation = QString(), const QString& name = QString());
};

} // namespace os::zarn::content::action
