/*
 * Hands the interfaces and classes of the layout folder to the class registry in a single call, so
 * that they can be found by name. A type has to be in the list to be registered here.
 */
#include "os/ui/layout/LayoutClasses.h"

#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/ConstraintLayout.h"
#include "os/ui/layout/FlowLayout.h"
#include "os/ui/layout/GridBagConstraint.h"
#include "os/ui/layout/GridBagLayout.h"
#include "os/ui/layout/IConstrainable.h"
#include "os/ui/layout/IConstraint.h"
#include "os/ui/layout/ILayout.h"
#include "os/ui/layout/LabelAndIconLayout.h"
#include "os/ui/layout/Layout.h"
#include "os/ui/layout/LayoutManager.h"
#include "rt/core/Class.h"

namespace os::ui::layout {

void registerLayoutClasses()
{
    // Interfaces stand ahead of the types that build on them, as IConstraint before Constraint.
    rt::registerClasses<IConstrainable, IConstraint, Constraint, ILayout, Layout, GridBagConstraint, GridBagLayout,
                        LayoutManager, FlowLayout, LabelAndIconLayout>();
}

} // namespace os::ui::layout
