/*
 * Registers the screen description interface with the runtime, extending IContentMetamodel.
 */
#include "os/ui/mvc/model/IViewMetamodel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IViewMetamodel, "os.ui.mvc.model::IViewMetamodel", b)
{
    b.implements<IContentMetamodel>();
}

} // namespace os::ui::mvc::model
