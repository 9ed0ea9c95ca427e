#pragma once

#include "os/ui/mvc/controller/CollectionController.h"

namespace os::ui::control {

// The controller of a RadioButtonGroup ("radioButtonGroup" / "单选框"):
// the collection controller's, making its group when it has none.
class RadioButtonGroupController : public mvc::controller::CollectionController {
    RT_OBJECT
public:
    explicit RadioButtonGroupController(const rt::Value& view = rt::Value::null(),
                                        const rt::Value& model = rt::Value::null());
    ~RadioButtonGroupController() override;

    rt::Value createView() override;
    rt::Value createMetamodel() override;
};

} // namespace os::ui::control
