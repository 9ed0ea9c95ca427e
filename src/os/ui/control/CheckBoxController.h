#pragma once

#include "os/ui/control/ButtonController.h"

namespace os::ui::control {

// The controller of a CheckBox ("checkBox" / "复选框"); a build gives it
// the metamodel's label as caption, as for buttons. A Boolean data value
// ticks or clears the box (how a form item's editor shows its property);
// other data, a group row's item among them, leave the tick alone.
class CheckBoxController : public ButtonController {
    RT_OBJECT
public:
    explicit CheckBoxController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~CheckBoxController() override;

    rt::Value createView() override;
    rt::Value createMetamodel() override;
    void dataChange(const rt::EventPtr& event) override;
};

} // namespace os::ui::control
