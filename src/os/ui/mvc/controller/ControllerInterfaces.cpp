// The class records of this folder's interfaces.
#include "os/ui/mvc/controller/ICollectionController.h"
#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/controller/IControllerAware.h"
#include "os/ui/mvc/controller/IItemController.h"
#include "os/ui/mvc/controller/IModelAware.h"
#include "os/ui/mvc/controller/IViewAware.h"
#include "os/ui/mvc/controller/IViewController.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::controller {

// The chain names the same bases, in the same order, as the C++ declaration in IController.h. A
// base added there has to be added here by hand, or the record lacks it while the C++ type has it.
RT_DEFINE_INTERFACE(IController, "os.ui.mvc.controller::IController", b)
{
    b.implements<IViewAware>()
        .implements<IModelAware>()
        .implements<view::IMetamodelAware>()
        .implements<kernel::data::IMetadataAware>()
        .implements<kernel::data::IDataAware>()
        .implements<kernel::lang::IContextAware>()
        .implements<kernel::lang::IPropertiesAware>()
        .implements<kernel::lang::INameAware>()
        .implements<kernel::lang::IUriAware>()
        .implements<kernel::lang::IProfileAware>()
        .implements<kernel::lang::IModeAware>()
        .implements<kernel::lang::IOwnerAware>()
        .implements<kernel::lang::IHostAware>()
        .implements<kernel::lang::IHomeAware>()
        .implements<kernel::lang::ITemplateAware>()
        .implements<kernel::lang::ISourceAware>()
        .implements<kernel::lang::ITargetAware>()
        .implements<kernel::core::IAdapterAware>()
        .implements<kernel::lang::IDeferrable>()
        .implements<kernel::lang::ICacheable>()
        .implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IItemController, "os.ui.mvc.controller::IItemController", b)
{
    // Names the direct base alone; the long list of aware interfaces stays on IController's
    // record.
    b.implements<IController>();
}

RT_DEFINE_INTERFACE(IContentController, "os.ui.mvc.controller::IContentController", b)
{
    // Continues the chain one link at a time: IContentController, then IItemController, then
    // IController.
    b.implements<IItemController>();
}

// The body is empty because the interface extends nothing. The record is still defined, as
// registerControllerClasses() lists the type and FrameController asks views for it.
RT_DEFINE_INTERFACE(IControllerAware, "os.ui.mvc.controller::IControllerAware", b) {}

RT_DEFINE_INTERFACE(IModelAware, "os.ui.mvc.controller::IModelAware", b) {}

RT_DEFINE_INTERFACE(IViewAware, "os.ui.mvc.controller::IViewAware", b) {}

RT_DEFINE_INTERFACE(IViewController, "os.ui.mvc.controller::IViewController", b)
{
    b.implements<IController>();
}

RT_DEFINE_INTERFACE(IFrameController, "os.ui.mvc.controller::IFrameController", b)
{
    // The interface adds no members, so its record differs from a screen's by name and by this
    // base.
    b.implements<IViewController>();
}

RT_DEFINE_INTERFACE(ICollectionController, "os.ui.mvc.controller::ICollectionController", b)
{
    // IRendererOwner is a second, separate base, so it is named beside IContentController, just as
    // in the C++ declaration.
    b.implements<IContentController>().implements<view::IRendererOwner>();
}

} // namespace os::ui::mvc::controller
