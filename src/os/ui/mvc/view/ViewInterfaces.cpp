// The class records of this folder's interfaces.
#include "os/ui/mvc/view/IDisplayable.h"
#include "os/ui/mvc/view/IMetamodelAware.h"
#include "os/ui/mvc/view/IStyle.h"
#include "os/ui/mvc/view/IStyleable.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::view {

RT_DEFINE_INTERFACE(IStyle, "os.ui.mvc.view::IStyle", b)
{
    b.implements<IStyleable>();
}

RT_DEFINE_INTERFACE(IDisplayable, "os.ui.mvc.view::IDisplayable", b)
{
    b.implements<layout::IConstrainable>();
}

RT_DEFINE_INTERFACE(IMetamodelAware, "os.ui.mvc.view::IMetamodelAware", b) {}

RT_DEFINE_INTERFACE(IStyleable, "os.ui.mvc.view::IStyleable", b) {}

} // namespace os::ui::mvc::view
