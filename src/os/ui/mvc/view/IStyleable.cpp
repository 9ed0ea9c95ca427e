/*
 * Registers IStyleable under its runtime name, with no parent interface to declare.
 */
#include "os/ui/mvc/view/IStyleable.h"

namespace os::ui::mvc::view {

RT_DEFINE_INTERFACE(IStyleable, "os.ui.mvc.view::IStyleable", b) {}

} // namespace os::ui::mvc::view
