#include "os/ui/mvc/ModuleController.h"

#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(ModuleController, "os.ui.mvc::ModuleController", b)
{
    b.base<controller::Controller>();
}

ModuleController::ModuleController(const rt::Value& view, const rt::Value& model) : Controller(view, model) {}

ModuleController::~ModuleController() = default;

} // namespace os::ui::mvc
