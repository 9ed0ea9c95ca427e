// The class records of this folder's interfaces.
#include "os/ui/layout/IConstrainable.h"
#include "os/ui/layout/IConstraint.h"
#include "os/ui/layout/ILayout.h"
#include "rt/core/Class.h"

namespace os::ui::layout {

RT_DEFINE_INTERFACE(IConstraint, "os.ui.layout::IConstraint", b)
{
    // These parents repeat the bases in the C++ declaration by hand, so a base added there has to
    // be added here too.
    b.implements<IConstrainable>().implements<kernel::data::IXmlAware>();
}

RT_DEFINE_INTERFACE(IConstrainable, "os.ui.layout::IConstrainable", b)
{
    // The position, size, rotation and lock part of the geometry comes from this parent.
    b.implements<graphic::editor::IRotatableHandleable>();
}

RT_DEFINE_INTERFACE(ILayout, "os.ui.layout::ILayout", b) {}

} // namespace os::ui::layout
