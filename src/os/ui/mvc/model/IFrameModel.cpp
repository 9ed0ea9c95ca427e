/*
 * Registers the frame model interface as a view model.
 */
#include "os/ui/mvc/model/IFrameModel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IFrameModel, "os.ui.mvc.model::IFrameModel", b)
{
    b.implements<IViewModel>();
}

} // namespace os::ui::mvc::model
