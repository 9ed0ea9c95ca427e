#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "tk/controls/NumericStepper.h"

namespace os::ui::control {

// The framework's numeric stepper: the toolkit stepper bound to a
// NumberController (made on first use; see BoundForwarding). Its `label` is
// the controller's (the metamodel's).
class NumericStepper : public tk::NumericStepper, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    NumericStepper();
    ~NumericStepper() override;

    tk::UIComponent& forwardingComponent() override { return *this; }
    // The text controls' carrier: the label is the controller's.
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::T; }

protected:
    mvc::controller::IControllerPtr createController() override;
};

} // namespace os::ui::control
