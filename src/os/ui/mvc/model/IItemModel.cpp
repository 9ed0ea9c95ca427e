/*
 * Registers the item model interface with the runtime as an extension of IModel.
 */
#include "os/ui/mvc/model/IItemModel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IItemModel, "os.ui.mvc.model::IItemModel", b)
{
    b.implements<IModel>();
}

} // namespace os::ui::mvc::model
