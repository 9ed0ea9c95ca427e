/*
 * Registers the content model interface as an item model.
 */
#include "os/ui/mvc/model/IContentModel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IContentModel, "os.ui.mvc.model::IContentModel", b)
{
    b.implements<IItemModel>();
}

} // namespace os::ui::mvc::model
