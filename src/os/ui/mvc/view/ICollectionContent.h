#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/ui/mvc/view/IContent.h"
#include "os/ui/mvc/view/IItemRendererOwner.h"

namespace os::ui::mvc::controller {
class ICollectionController;
}

namespace os::ui::mvc::view {

// A list: a content whose items are rows drawn by renderers that it owns.
// `collectionController` is the controller read as a collection controller
// (null when it is none; a write sets the controller, announced by
// "controllerChange"); `rendererField` and `rendererFactory` choose the rows'
// renderers.
class ICollectionContent : public virtual IContent, public virtual IItemRendererOwner {
    RT_INTERFACE
public:
    virtual std::shared_ptr<controller::ICollectionController> collectionController() const = 0;
    virtual void setCollectionController(const std::shared_ptr<controller::ICollectionController>& controller) = 0;
    virtual QString rendererField() const = 0;
    virtual void setRendererField(const QString& field) = 0;
    virtual kernel::lang::IFactoryPtr rendererFactory() const = 0;
    virtual void setRendererFactory(const rt::Value& factory) = 0;
};

using ICollectionContentPtr = std::shared_ptr<ICollectionContent>;

} // namespace os::ui::mvc::view
