/*
 * Defines the class record of ILayout, which names no parents.
 */
#include "os/ui/layout/ILayout.h"

namespace os::ui::layout {

RT_DEFINE_INTERFACE(ILayout, "os.ui.layout::ILayout", b) {}

} // namespace os::ui::layout
