#pragma once

#include "os/ui/mvc/IModuleController.h"
#include "os/ui/mvc/controller/Controller.h"

namespace os::ui::mvc {

// The controller of a loaded module's top component, and the base of the
// application controller. It adds to the base controller what a module has
// beyond a screen: a class loader, the loaders of the modules it started at
// run time, a list of themes and the current `Theme`, whose style sheet
// (`css`) it loads into the toolkit's style manager, unloading the one
// before.
//
// Lifetime. It owns its theme, its loaders (held for the whole run) and its
// themes; its listeners on the theme are member listeners, held weakly.
class ModuleController : public controller::Controller, public virtual IModuleController {
    RT_OBJECT
public:
    static inline const QString THEME_CHANGE = QStringLiteral("themeChange");

    explicit ModuleController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ModuleController() override;

    // Made by createClassLoader while none is set; the base makes none, so
    // it is asked again at every read.
    rt::Value classLoader() const override;
    void setClassLoader(const rt::Value& classLoader) override;
    virtual rt::Value createClassLoader();

    // Each an empty list on first read.
    std::shared_ptr<rt::IList> loaders() const override;
    void setLoaders(const std::shared_ptr<rt::IList>& loaders) override;
    std::shared_ptr<rt::IList> themes() const override;
    void setThemes(const std::shared_ptr<rt::IList>& themes) override;

    // A new Theme on first read, stored through the setter. Replacing it
    // announces a ChangeEvent "themeChange" (old and new theme) and moves the
    // css and style listeners to the new theme (when it is an event source).
    IThemePtr theme() const override;
    void setTheme(const IThemePtr& theme) override;

    // The one-shot handler of the controller's own "themeChange".
    void themeChange(const rt::EventPtr& event);
    // The theme's css moved: the old sheet is unloaded, the new one loaded.
    void cssChangeHandler(const rt::EventPtr& event);
    // Nothing.
    void styleChangeHandler(const rt::EventPtr& event);

private:
    rt::Value m_classLoader = rt::Value::null();
    mutable std::shared_ptr<rt::IList> m_loaders;
    mutable std::shared_ptr<rt::IList> m_themes;
    IThemePtr m_theme;
};

using ModuleControllerPtr = std::shared_ptr<ModuleController>;

} // namespace os::ui::mvc
