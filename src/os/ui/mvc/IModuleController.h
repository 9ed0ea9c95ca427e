#pragma once

#include "os/ui/mvc/ITheme.h"
#include "os/ui/mvc/controller/IController.h"

namespace rt {
class IList;
}

namespace os::ui::mvc {

// What a module's controller has beyond a screen's: a class loader, the
// loaders of the modules it started at run time, a list of themes and the
// current theme ("themeChange").
class IModuleController : public virtual controller::IController {
    RT_INTERFACE
public:
    virtual rt::Value classLoader() const = 0;
    virtual void setClassLoader(const rt::Value& classLoader) = 0;
    virtual std::shared_ptr<rt::IList> loaders() const = 0;
    virtual void setLoaders(const std::shared_ptr<rt::IList>& loaders) = 0;
    virtual std::shared_ptr<rt::IList> themes() const = 0;
    virtual void setThemes(const std::shared_ptr<rt::IList>& themes) = 0;
    virtual IThemePtr theme() const = 0;
    virtual void setTheme(const IThemePtr& theme) = 0;
};

using IModuleControllerPtr = std::shared_ptr<IModuleController>;

} // namespace os::ui::mvc
