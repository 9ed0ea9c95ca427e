#pragma once

#include "os/kernel/core/IAdapterAware.h"
#include "os/kernel/core/IEditor.h"
#include "os/kernel/core/IEditorAware.h"
#include "os/kernel/data/IDataAware.h"
#include "os/kernel/data/IMetadataAware.h"
#include "os/kernel/lang/ICacheable.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/kernel/lang/IHomeAware.h"
#include "os/kernel/lang/IModeAware.h"
#include "os/kernel/lang/IProfileAware.h"
#include "os/kernel/lang/IPropertiesAware.h"
#include "os/kernel/lang/ISourceAware.h"
#include "os/kernel/lang/ITargetAware.h"
#include "os/kernel/lang/ITemplateAware.h"
#include "os/kernel/lang/IUriAware.h"
#include "os/ui/core/IDraggable.h"
#include "os/ui/core/IDroppable.h"
#include "os/ui/mvc/controller/IModelAware.h"
#include "os/ui/mvc/view/IDisplay.h"
#include "os/ui/mvc/view/IMetamodelAware.h"
#include "rt/core/Array.h"

namespace os::ui::navigation {
class INavigation;
}
namespace os::ui::mvc::controller {
class IItemController;
}

namespace os::ui::mvc::view {

// A component with a description: everything a screen, a content, a list, a
// pop-up or a window shows and knows lives on its controller, on the
// controller's model and metamodel, or on an adapter of the controller.
// `itemController` is the controller read as an item controller (null when
// it is none; a write sets `controller`). The cycle's four operations call
// the controller's.
class IItem : public virtual IDisplay,
              public virtual kernel::core::IEditor,
              public virtual kernel::core::IEditorAware,
              public virtual controller::IModelAware,
              public virtual IMetamodelAware,
              public virtual kernel::data::IMetadataAware,
              public virtual kernel::data::IDataAware,
              public virtual kernel::lang::IContextAware,
              public virtual kernel::lang::IPropertiesAware,
              public virtual kernel::lang::IUriAware,
              public virtual kernel::lang::IProfileAware,
              public virtual kernel::lang::IModeAware,
              public virtual kernel::lang::IHomeAware,
              public virtual kernel::lang::ITemplateAware,
              public virtual kernel::lang::ISourceAware,
              public virtual kernel::lang::ITargetAware,
              public virtual kernel::core::IAdapterAware,
              public virtual kernel::lang::ICacheable,
              public virtual core::IDraggable,
              public virtual core::IDroppable {
    RT_INTERFACE
public:
    virtual std::shared_ptr<controller::IItemController> itemController() const = 0;
    virtual void setItemController(const std::shared_ptr<controller::IItemController>& controller) = 0;
    virtual QString classifier() const = 0;
    virtual void setClassifier(const QString& classifier) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual std::shared_ptr<navigation::INavigation> navigation() const = 0;
    virtual void setNavigation(const std::shared_ptr<navigation::INavigation>& navigation) = 0;
    virtual rt::ArrayPtr actions() const = 0;
    virtual void setActions(const rt::ArrayPtr& actions) = 0;

    virtual void invalidateView() = 0;
    virtual void validateView() = 0;
    virtual void invalidateModel() = 0;
    virtual void validateModel() = 0;
};

using IItemPtr = std::shared_ptr<IItem>;

} // namespace os::ui::mvc::view
