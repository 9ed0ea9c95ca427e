// The class records of this folder's interfaces.
#include "os/ui/mvc/adapter/IActionAdapter.h"
#include "os/ui/mvc/adapter/IBindingAdapter.h"
#include "os/ui/mvc/adapter/IControllerAdapter.h"
#include "os/ui/mvc/adapter/IPaginationAdapter.h"
#include "os/ui/mvc/adapter/IRendererAdapter.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

// Defines the class records that tell the runtime how the adapter interfaces extend one another;
// four of them derive from IControllerAdapter.
RT_DEFINE_INTERFACE(IActionAdapter, "os.ui.mvc.adapter::IActionAdapter", b)
{
    b.implements<IControllerAdapter>();
}

RT_DEFINE_INTERFACE(IBindingAdapter, "os.ui.mvc.adapter::IBindingAdapter", b)
{
    b.implements<IControllerAdapter>();
}

// The common root of the other four records, and the one link from them to the kernel's IAdapter.
// The records refer to it by type, so it can be defined after some of its users.
RT_DEFINE_INTERFACE(IControllerAdapter, "os.ui.mvc.adapter::IControllerAdapter", b)
{
    b.implements<kernel::core::IAdapter>();
}

RT_DEFINE_INTERFACE(IPaginationAdapter, "os.ui.mvc.adapter::IPaginationAdapter", b)
{
    b.implements<IControllerAdapter>();
}

RT_DEFINE_INTERFACE(IRendererAdapter, "os.ui.mvc.adapter::IRendererAdapter", b)
{
    b.implements<IControllerAdapter>();
}

} // namespace os::ui::mvc::adapter
