#pragma once

#include "os/ui/mvc/controller/Controller.h"

namespace os::ui::mvc {

// The controller of a loaded module's top component, and the base of the
// application controller. It adds nothing to the base controller yet.
class ModuleController : public controller::Controller {
    RT_OBJECT
public:
    explicit ModuleController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ModuleController() override;
};

using ModuleControllerPtr = std::shared_ptr<ModuleController>;

} // namespace os::ui::mvc
