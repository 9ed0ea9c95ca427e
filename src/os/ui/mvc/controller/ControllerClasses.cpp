/*
 * Hands this folder's controller interfaces and classes to the class registry in one template
 * call, whose type list is all there is to maintain.
 */
#include "os/ui/mvc/controller/ControllerClasses.h"

#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/controller/FrameController.h"
#include "os/ui/mvc/controller/ICollectionController.h"
#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/controller/IControllerAware.h"
#include "os/ui/mvc/controller/IItemController.h"
#include "os/ui/mvc/controller/IModelAware.h"
#include "os/ui/mvc/controller/IViewAware.h"
#include "os/ui/mvc/controller/IViewController.h"
#include "os/ui/mvc/controller/ItemController.h"
#include "os/ui/mvc/controller/ViewController.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::controller {

void registerControllerClasses()
{
    // A new controller type needs its header above and its name in this list. IFrameController has
    // no include of its own because IViewController.h declares it. The list is not in inheritance
    // order: IViewController stands before the IController it extends.
    rt::registerClasses<IViewController, IFrameController, ViewController, FrameController, IViewAware, IModelAware,
                        IControllerAware, IController, Controller, IItemController, IContentController, ItemController,
                        ContentController, ICollectionController, CollectionController>();
}

} // namespace os::ui::mvc::controller
