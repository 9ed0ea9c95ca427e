/*
 * Registers IMetamodelAware under its runtime name, with no parent interface to declare.
 */
#include "os/ui/mvc/view/IMetamodelAware.h"

namespace os::ui::mvc::view {

RT_DEFINE_INTERFACE(IMetamodelAware, "os.ui.mvc.view::IMetamodelAware", b) {}

} // namespace os::ui::mvc::view
