/*
 * Defines the class record under which IConstrainable is known by name.
 */
#include "os/ui/layout/IConstrainable.h"

namespace os::ui::layout {

RT_DEFINE_INTERFACE(IConstrainable, "os.ui.layout::IConstrainable", b) {}

} // namespace os::ui::layout
