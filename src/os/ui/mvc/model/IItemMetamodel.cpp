/*
 * Registers the item description as a general metamodel.
 */
#include "os/ui/mvc/model/IItemMetamodel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IItemMetamodel, "os.ui.mvc.model::IItemMetamodel", b)
{
    b.implements<IMetamodel>();
}

} // namespace os::ui::mvc::model
