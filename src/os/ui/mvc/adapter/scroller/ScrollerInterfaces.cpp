// The class records of this folder's interfaces.
#include "os/ui/mvc/adapter/scroller/IScrollerAdapter.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter::scroller {

RT_DEFINE_INTERFACE(IScrollerAdapter, "os.ui.mvc.adapter.scroller::IScrollerAdapter", b)
{
    b.implements<IControllerAdapter>();
}

} // namespace os::ui::mvc::adapter::scroller
