/*
 * Registers the list request as a kind of service action and hands its name and operation to that
 * base.
 */
#include "os/zarn/content/action/GetContentsAction.h"

#include "rt/core/Class.h"

namespace os::zarn::content::action {

RT_DEFINE_CLASS(GetContentsAction, "os.zarn.content.action::GetContentsAction", b)
{
    b.base<ui::action::ServiceAction>();
}

GetContentsAction::GetContentsAction(const QString& operation, const QString& name) : ServiceAction(name)
{
    setOperation(operation);
}

} // namespace os::zarn::content::action
