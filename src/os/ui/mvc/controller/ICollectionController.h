#pragma once

#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/view/IRendererOwner.h"
#include "rt/collections/IList.h"

namespace os::kernel::action {
class IAction;
}
namespace os::ui::mvc::model {
class ICollectionModel;
}

namespace os::ui::mvc::controller {

// The controller of a list: it keeps the list's items (the data provider) on
// its collection model, fills them from its "dataProvider" action, chooses
// the rows' renderers and answers the rows' questions about their items.
class ICollectionController : public virtual IContentController, public virtual view::IRendererOwner {
    RT_INTERFACE
public:
    virtual std::shared_ptr<model::ICollectionModel> collectionModel() const = 0;
    virtual void setCollectionModel(const std::shared_ptr<model::ICollectionModel>& model) = 0;
    virtual rt::IListPtr dataProvider() const = 0;
    virtual void setDataProvider(const rt::IListPtr& dataProvider) = 0;
    virtual std::shared_ptr<kernel::action::IAction> dataProviderAction() const = 0;
    virtual void setDataProviderAction(const std::shared_ptr<kernel::action::IAction>& action) = 0;
    virtual QString rendererField() const = 0;
    virtual void setRendererField(const QString& field) = 0;
    virtual kernel::lang::IFactoryPtr rendererFactory() const = 0;
    virtual void setRendererFactory(const rt::Value& factory) = 0;
    virtual int pageSize() const = 0;
    virtual void setPageSize(int pageSize) = 0;
    // The renderer for an item, as a list's renderer function answers it.
    virtual rt::Value itemRendererFunction(const rt::Value& item) = 0;
};

using ICollectionControllerPtr = std::shared_ptr<ICollectionController>;

} // namespace os::ui::mvc::controller
