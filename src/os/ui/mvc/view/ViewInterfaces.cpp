// The class records of this folder's interfaces.
#include "os/kernel/core/IAdapterAware.h"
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
#include "os/ui/mvc/view/IFrame.h"
#include "os/ui/mvc/view/IPage.h"
#include "os/ui/mvc/view/IView.h"
#include "rt/core/Class.h"
#include "tk/styles/IStyleClient.h"

namespace os::ui::mvc::view {

// A record gives the interface's qualified name and its direct parents; what those parents extend
// stands in their own records. The name is plain text that the compiler does not compare with the
// type, so renaming an interface means changing both.
RT_DEFINE_INTERFACE(IStyle, "os.ui.mvc.view::IStyle", b)
{
    b.implements<IStyleable>();
}

// INavigation, the contract of navigation entries, derives from this interface. IDisplay below
// does not name it as a parent, in spite of the similar name.
RT_DEFINE_INTERFACE(IDisplayable, "os.ui.mvc.view::IDisplayable", b)
{
    b.implements<layout::IConstrainable>();
}

RT_DEFINE_INTERFACE(IDisplay, "os.ui.mvc.view::IDisplay", b)
{
    b.implements<tk::IVisualElement>().implements<tk::IStyleClient>().implements<controller::IControllerAware>();
}

// IContent, IView, IPage, IFrame and ICollectionContent all lead back to this record, so a parent
// added or removed here changes what each of them counts as.
RT_DEFINE_INTERFACE(IItem, "os.ui.mvc.view::IItem", b)
{
    b.implements<IDisplay>()
        .implements<kernel::core::IEditor>()
        .implements<kernel::core::IEditorAware>()
        .implements<controller::IModelAware>()
        .implements<IMetamodelAware>()
        .implements<kernel::data::IMetadataAware>()
        .implements<kernel::data::IDataAware>()
        .implements<kernel::lang::IContextAware>()
        .implements<kernel::lang::IPropertiesAware>()
        .implements<kernel::lang::IUriAware>()
        .implements<kernel::lang::IProfileAware>()
        .implements<kernel::lang::IModeAware>()
        .implements<kernel::lang::IHomeAware>()
        .implements<kernel::lang::ITemplateAware>()
        .implements<kernel::lang::ISourceAware>()
        .implements<kernel::lang::ITargetAware>()
        .implements<kernel::core::IAdapterAware>()
        .implements<kernel::lang::ICacheable>()
        .implements<core::IDraggable>()
        .implements<core::IDroppable>();
}

RT_DEFINE_INTERFACE(IContent, "os.ui.mvc.view::IContent", b)
{
    b.implements<IItem>().implements<kernel::lang::IDeferrable>();
}

// Navigation and rotation enter the chain at this level; a plain IContent has neither.
RT_DEFINE_INTERFACE(IView, "os.ui.mvc.view::IView", b)
{
    b.implements<IContent>().implements<INavigatable>().implements<core::IRotatable>();
}

RT_DEFINE_INTERFACE(IPage, "os.ui.mvc.view::IPage", b)
{
    b.implements<IView>();
}

// A frame is a page and a navigator at once: the first parent leads through IView and IContent to
// IItem, the second stands beside that chain.
RT_DEFINE_INTERFACE(IFrame, "os.ui.mvc.view::IFrame", b)
{
    b.implements<IPage>().implements<INavigator>();
}

// The tk:: prefix matters, since inside this namespace the bare name means the interface being
// defined. The other parents repeat a part of IItem's list, but IItem itself is not among them.
RT_DEFINE_INTERFACE(IDataRenderer, "os.ui.mvc.view::IDataRenderer", b)
{
    b.implements<tk::IDataRenderer>()
        .implements<IMetamodelAware>()
        .implements<kernel::data::IMetadataAware>()
        .implements<kernel::data::IDataAware>()
        .implements<kernel::lang::IContextAware>()
        .implements<kernel::lang::IPropertiesAware>();
}

// The unqualified parent is the framework's own IDataRenderer, whose record already names the
// toolkit's.
RT_DEFINE_INTERFACE(IItemRenderer, "os.ui.mvc.view::IItemRenderer", b)
{
    b.implements<IDataRenderer>().implements<tk::IItemRenderer>();
}

RT_DEFINE_INTERFACE(INavigatable, "os.ui.mvc.view::INavigatable", b) {}

RT_DEFINE_INTERFACE(IMetamodelAware, "os.ui.mvc.view::IMetamodelAware", b) {}

RT_DEFINE_INTERFACE(IStyleable, "os.ui.mvc.view::IStyleable", b) {}

RT_DEFINE_INTERFACE(IRendererOwner, "os.ui.mvc.view::IRendererOwner", b) {}

RT_DEFINE_INTERFACE(IItemRendererOwner, "os.ui.mvc.view::IItemRendererOwner", b)
{
    b.implements<IRendererOwner>().implements<tk::IItemRendererOwner>();
}

RT_DEFINE_INTERFACE(ICollectionContent, "os.ui.mvc.view::ICollectionContent", b)
{
    b.implements<IContent>().implements<IItemRendererOwner>();
}

} // namespace os::ui::mvc::view
