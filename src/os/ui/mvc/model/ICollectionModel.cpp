/*
 * Registers the list model interface as a content model.
 */
#include "os/ui/mvc/model/ICollectionModel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(ICollectionModel, "os.ui.mvc.model::ICollectionModel", b)
{
    b.implements<IContentModel>();
}

} // namespace os::ui::mvc::model
