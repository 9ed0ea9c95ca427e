/*
 * Registers IStyle under its runtime name, as an extension of IStyleable.
 */
#include "os/ui/mvc/view/IStyle.h"

namespace os::ui::mvc::view {

RT_DEFINE_INTERFACE(IStyle, "os.ui.mvc.view::IStyle", b)
{
    // Mirrors the C++ base class; the two must stay in step.
    b.implements<IStyleable>();
}

} // namespace os::ui::mvc::view
