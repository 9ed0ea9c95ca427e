/*
 * Registers the view package's interfaces and classes with the runtime's class registry through
 * one templated call. The long include list exists because every type is named as a template
 * argument and so has to be declared here. No state is kept in this namespace, and a new view type
 * joins by adding its header and its name to the list.
 */
#include "os/ui/mvc/view/ViewClasses.h"

#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/mvc/view/BootstrapView.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/mvc/view/ICollectionContent.h"
#include "os/ui/mvc/view/IContent.h"
#include "os/ui/mvc/view/IDataRenderer.h"
#include "os/ui/mvc/view/IDisplay.h"
#include "os/ui/mvc/view/IDisplayable.h"
#include "os/ui/mvc/view/IItem.h"
#include "os/ui/mvc/view/IItemRenderer.h"
#include "os/ui/mvc/view/IItemRendererOwner.h"
#include "os/ui/mvc/view/IMetamodelAware.h"
#include "os/ui/mvc/view/INavigatable.h"
#include "os/ui/mvc/view/IRendererOwner.h"
#include "os/ui/mvc/view/IStyle.h"
#include "os/ui/mvc/view/IStyleable.h"
#include "os/ui/mvc/view/IView.h"
#include "os/ui/mvc/view/ItemRenderer.h"
#include "os/ui/mvc/view/Page.h"
#include "os/ui/mvc/view/Skinnable.h"
#include "os/ui/mvc/view/SkinnableDisplay.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::view {

void registerViewClasses()
{
    // Contracts and concrete classes share the one list. A type named here also needs its class
    // record defined in some source file; for IView or IItem that is ViewInterfaces.cpp.
    rt::registerClasses<IStyleable, IStyle, Style, IMetamodelAware, ActionBar, View, Page, Frame, IDisplayable,
                        IDisplay, IItem, IContent, IView, IDataRenderer, IItemRenderer, INavigatable, Display,
                        SkinnableDisplay, Content, IRendererOwner, IItemRendererOwner, ICollectionContent, ItemRenderer,
                        CollectionList, BootstrapView, Skinnable>();
}

} // namespace os::ui::mvc::view
