#pragma once

#include "os/ui/mvc/controller/IControllerAware.h"

namespace os::ui::mvc::view {

// A framework component: a toolkit component that keeps its state in the
// controller it owns (made on first read of `controller`) and forwards its
// properties there. The three switches of the controller's cycle are
// announced by "propertyChange".
class IDisplay : public virtual controller::IControllerAware {
    RT_INTERFACE
public:
    virtual bool buildable() const = 0;
    virtual void setBuildable(bool buildable) = 0;
    virtual bool configurable() const = 0;
    virtual void setConfigurable(bool configurable) = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool editable) = 0;
};

using IDisplayPtr = std::shared_ptr<IDisplay>;

} // namespace os::ui::mvc::view
