/*
 * Registers the frame description as a view metamodel.
 */
#include "os/ui/mvc/model/IFrameMetamodel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IFrameMetamodel, "os.ui.mvc.model::IFrameMetamodel", b)
{
    b.implements<IViewMetamodel>();
}

} // namespace os::ui::mvc::model
