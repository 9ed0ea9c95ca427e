/*
 * Gives the item model a content metamodel as its default by overriding a single creation hook;
 * the rest is inherited from ItemModel.
 */
#include "os/ui/mvc/model/ContentModel.h"

#include "os/ui/mvc/model/ContentMetamodel.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(ContentModel, "os.ui.mvc.model::ContentModel", b)
{
    b.base<ItemModel>().implements<IContentModel>();
}

ContentModel::ContentModel() = default;
ContentModel::~ContentModel() = default;

rt::Value ContentModel::createDefaultMetamodel() const
{
    return rt::toValue(rt::make<ContentMetamodel>());
}

} // namespace os::ui::mvc::model
