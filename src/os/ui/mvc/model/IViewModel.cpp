/*
 * Registers the screen model interface with the runtime, extending IContentModel.
 */
#include "os/ui/mvc/model/IViewModel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IViewModel, "os.ui.mvc.model::IViewModel", b)
{
    b.implements<IContentModel>();
}

} // namespace os::ui::mvc::model
