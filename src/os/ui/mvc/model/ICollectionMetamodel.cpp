/*
 * Registers the list description with the runtime as a content metamodel.
 */
#include "os/ui/mvc/model/ICollectionMetamodel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(ICollectionMetamodel, "os.ui.mvc.model::ICollectionMetamodel", b)
{
    b.implements<IContentMetamodel>();
}

} // namespace os::ui::mvc::model
