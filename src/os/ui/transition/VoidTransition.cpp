/*
 * Supplies a default transition for navigation entries that lack one.
 */
#include "os/ui/transition/VoidTransition.h"

#include "os/ui/navigation/INavigation.h"
#include "rt/core/Class.h"

namespace os::ui::transition {

RT_DEFINE_CLASS(VoidTransition, "os.ui.transition::VoidTransition", b)
{
    b.base<tk::ViewTransitionBase>();
}

VoidTransition::VoidTransition() = default;
VoidTransition::~VoidTransition() = default;

rt::Value VoidTransition::fillIn(navigation::INavigation& entry)
{
    // The default is written into the entry and then read back, so the entry and the caller get
    // the same transition.
    if (entry.transition().isNullish())
        entry.setTransition(rt::toValue(rt::make<VoidTransition>()));
    return entry.transition();
}

} // namespace os::ui::transition
