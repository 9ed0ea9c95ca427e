#include "os/ui/mvc/ModuleController.h"

#include "os/ui/mvc/Theme.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(ModuleController, "os.ui.mvc::ModuleController", b)
{
    b.base<controller::Controller>().property("theme", &ModuleController::theme, &ModuleController::setTheme);
}

ModuleController::ModuleController(const rt::Value& view, const rt::Value& model) : Controller(view, model) {}

ModuleController::~ModuleController() = default;

std::shared_ptr<Theme> ModuleController::theme() const
{
    if (!m_theme)
        const_cast<ModuleController*>(this)->setTheme(rt::make<Theme>());
    return m_theme;
}

void ModuleController::setTheme(const std::shared_ptr<Theme>& theme)
{
    util::Changes::change(*this, m_theme, theme, THEME_CHANGE);
}

} // namespace os::ui::mvc
