#include "os/ui/transition/VoidTransition.h"

#include "rt/core/Class.h"

namespace os::ui::transition {

RT_DEFINE_CLASS(VoidTransition, "os.ui.transition::VoidTransition", b)
{
    b.base<tk::ViewTransitionBase>();
}

VoidTransition::VoidTransition() = default;
VoidTransition::~VoidTransition() = default;

} // namespace os::ui::transition
