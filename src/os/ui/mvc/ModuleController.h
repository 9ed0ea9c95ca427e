#pragma once

#include "os/ui/mvc/controller/Controller.h"

namespace os::ui::mvc {

class Theme;

// The controller of a loaded module's top component, and the base of the
// application controller. It adds the current `Theme` to the base
// controller.
class ModuleController : public controller::Controller {
    RT_OBJECT
public:
    static inline const QString THEME_CHANGE = QStringLiteral("themeChange");

    explicit ModuleController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ModuleController() override;

    // A new Theme on first read, stored through the setter (announced as "themeChange").
    std::shared_ptr<Theme> theme() const;
    void setTheme(const std::shared_ptr<Theme>& theme);

private:
    std::shared_ptr<Theme> m_theme;
};

using ModuleControllerPtr = std::shared_ptr<ModuleController>;

} // namespace os::ui::mvc
