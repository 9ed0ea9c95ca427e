#pragma once

#include "os/kernel/action/IAction.h"

namespace os::ui::action {

// An action that opens a view.
class IViewAction : public virtual kernel::action::IAction {
    RT_INTERFACE
public:
    virtual rt::Value view() const = 0;
    virtual void setView(const rt::Value& view) = 0;
};

} // namespace os::ui::action
