/*
 * Supplies an ItemMetamodel as the default metamodel of item models; the rest of the behaviour is
 * inherited from Model.
 */
#include "os/ui/mvc/model/ItemModel.h"

#include "os/ui/mvc/model/ItemMetamodel.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(ItemModel, "os.ui.mvc.model::ItemModel", b)
{
    b.base<Model>().implements<IItemModel>();
}

ItemModel::ItemModel() = default;
ItemModel::~ItemModel() = default;

rt::Value ItemModel::createDefaultMetamodel() const
{
    return rt::toValue(rt::make<ItemMetamodel>());
}

} // namespace os::ui::mvc::model
