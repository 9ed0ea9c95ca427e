/*
 * Gives the detail request its runtime class; the name goes to the base constructor, the operation
 * through its setter, with no further behaviour.
 */
#include "os/zarn/content/action/GetContentDetailAction.h"

#include "rt/core/Class.h"

namespace os::zarn::content::action {

RT_DEFINE_CLASS(GetContentDetailAction, "os.zarn.content.action::GetContentDetailAction", b)
{
    b.base<ui::action::ServiceAction>();
}

GetContentDetailAction::GetContentDetailAction(const QString& operation, const QString& name) : ServiceAction(name)
{
    setOperation(operation);
}

} // namespace os::zarn::content::action
