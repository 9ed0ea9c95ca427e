#pragma once

#include "os/ui/mvc/model/IItemModel.h"
#include "os/ui/mvc/model/Model.h"

namespace os::ui::mvc::model {

// The model of an item; its metamodel is an item metamodel unless a factory says otherwise.
class ItemModel : public Model, public virtual IItemModel {
    RT_OBJECT
public:
    ItemModel();
    ~ItemModel() override;

protected:
    // A new ItemMetamodel.
    rt::Value createDefaultMetamodel() const override;
};

using ItemModelPtr = std::shared_ptr<ItemModel>;

} // namespace os::ui::mvc::model
