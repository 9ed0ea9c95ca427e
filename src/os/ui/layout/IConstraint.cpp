/*
 * Defines the class record of IConstraint, naming its geometry and XML parents.
 */
#include "os/ui/layout/IConstraint.h"

namespace os::ui::layout {

RT_DEFINE_INTERFACE(IConstraint, "os.ui.layout::IConstraint", b)
{
    b.implements<IConstrainable>().implements<kernel::data::IXmlAware>();
}

} // namespace os::ui::layout
