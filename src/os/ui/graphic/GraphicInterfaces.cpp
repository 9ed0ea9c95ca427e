// The class records of this folder's interfaces.
#include "os/ui/graphic/IConnector.h"
#include "rt/core/Class.h"

namespace os::ui::graphic {

RT_DEFINE_INTERFACE(IConnector, "os.ui.graphic::IConnector", b)
{
    b.implements<mvc::view::IMetamodelAware>().implements<kernel::lang::IHomeAware>();
}

} // namespace os::ui::graphic
