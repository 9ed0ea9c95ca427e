#pragma once

#include "os/ui/mvc/controller/ItemController.h"

namespace os::ui::control {

// The controller of a RadioButton ("radioButton" / "单选框"); a build gives
// it the metamodel's label as caption.
class RadioButtonController : public mvc::controller::ItemController {
    RT_OBJECT
public:
    explicit RadioButtonController(const rt::Value& view = rt::Value::null(),
                                   const rt::Value& model = rt::Value::null());
    ~RadioButtonController() override;

    rt::Value createView() override;
    rt::Value createMetamodel() override;
    void buildView(const rt::Value& children = rt::Value()) override;
};

} // namespace os::ui::control
