/*
 * Supplies the base list action with its operation, name and destination, and adds no behaviour.
 */
#include "qiv/vesk/scene/GetVeskLocaleAction.h"

#include "rt/core/Class.h"

namespace qiv::vesk::scene {

RT_DEFINE_CLASS(GetVeskLocaleAction, "qiv.vesk.scene::GetVeskLocaleAction", b)
{
    b.base<os::zarn::content::action::GetContentsAction>();
}

GetVeskLocaleAction::GetVeskLocaleAction() : GetContentsAction(OPERATION, NAME)
{
    // The service is given as its destination's name, not as a service object.
    setService(rt::Value(DESTINATION));
}

} // namespace qiv::vesk::scene
