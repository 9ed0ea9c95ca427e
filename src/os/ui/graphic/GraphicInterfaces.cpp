// The class records of this folder's interfaces.
#include "os/ui/graphic/IConnector.h"
#include "os/ui/graphic/IHandleable.h"
#include "rt/core/Class.h"

namespace os::ui::graphic {

RT_DEFINE_INTERFACE(IConnector, "os.ui.graphic::IConnector", b)
{
    b.implements<mvc::view::IMetamodelAware>().implements<kernel::lang::IHomeAware>();
}

RT_DEFINE_INTERFACE(IHandleable, "os.ui.graphic::IHandleable", b) {}

} // namespace os::ui::graphic
