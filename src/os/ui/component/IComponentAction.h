#pragma once

#include "os/kernel/action/IAction.h"

namespace os::ui::component {

// An action of a component interface, invoked through the server's
// component service.
class IComponentAction : public virtual kernel::action::IAction {
    RT_INTERFACE
public:
    virtual QString pattern() const = 0;
    virtual void setPattern(const QString& pattern) = 0;
};

} // namespace os::ui::component
