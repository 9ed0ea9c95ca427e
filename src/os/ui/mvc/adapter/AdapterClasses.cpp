/*
 * Hands the adapter types and their interfaces to the class registry in a single call.
 */
#include "os/ui/mvc/adapter/AdapterClasses.h"

#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/BindingAdapter.h"
#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/DragDropAdapter.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/adapter/IActionAdapter.h"
#include "os/ui/mvc/adapter/IBindingAdapter.h"
#include "os/ui/mvc/adapter/IControllerAdapter.h"
#include "os/ui/mvc/adapter/IPaginationAdapter.h"
#include "os/ui/mvc/adapter/IRendererAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

void registerAdapterClasses()
{
    // The call takes types and not objects, so no adapter is created here. A new adapter needs its
    // header included above and its type added to this list; defining its class record in its own
    // source file does not add it here.
    rt::registerClasses<IControllerAdapter, IActionAdapter, IBindingAdapter, ControllerAdapter, ActionAdapter,
                        BindingAdapter, IPaginationAdapter, PaginationAdapter, GraphicAdapter, RendererAdapter,
                        DragDropAdapter, RotationAdapter, IRendererAdapter>();
}

} // namespace os::ui::mvc::adapter
