/*
 * Registers the content description with the runtime as an item metamodel.
 */
#include "os/ui/mvc/model/IContentMetamodel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IContentMetamodel, "os.ui.mvc.model::IContentMetamodel", b)
{
    b.implements<IItemMetamodel>();
}

} // namespace os::ui::mvc::model
