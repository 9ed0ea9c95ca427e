#pragma once

#include "os/kernel/core/IAdapter.h"
#include "os/ui/mvc/controller/IController.h"

namespace os::ui::mvc::adapter {

// An adapter of a controller: the controller is its owner, and its view is
// the controller's view.
class IControllerAdapter : public virtual kernel::core::IAdapter {
    RT_INTERFACE
public:
    virtual controller::IControllerPtr controller() const = 0;
    virtual void setController(const controller::IControllerPtr& controller) = 0;
    virtual rt::Value view() const = 0;
    // The layout-document hook of a declared object.
    virtual void initialized(const rt::Value& document, const QString& id) = 0;
};

} // namespace os::ui::mvc::adapter
