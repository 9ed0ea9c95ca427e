// The class records of this folder's interfaces.
#include "os/ui/mvc/INavigator.h"
#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_INTERFACE(INavigator, "os.ui.mvc::INavigator", b) {}

} // namespace os::ui::mvc
