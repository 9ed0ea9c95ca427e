#pragma once

#include "os/ui/mvc/controller/ItemController.h"

namespace os::ui::control {

// The controller of a NumericStepper ("number" / "数字"). A numeric data
// value is shown as the stepper's value (its range widened to hold it);
// other data leave it as it is, and the stepper's steps are not written
// back.
class NumberController : public mvc::controller::ItemController {
    RT_OBJECT
public:
    explicit NumberController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~NumberController() override;

    rt::Value createView() override;
    rt::Value createMetamodel() override;
    void dataChange(const rt::EventPtr& event) override;
};

} // namespace os::ui::control
