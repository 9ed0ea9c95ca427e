#pragma once

#include "os/ui/mvc/controller/CollectionController.h"

namespace os::ui::control {

// The controller of a CheckBoxGroup ("checkBoxGroup" / "多选框"): the
// collection controller's, making its group when it has none.
class CheckBoxGroupController : public mvc::controller::CollectionController {
    RT_OBJECT
public:
    explicit CheckBoxGroupController(const rt::Value& view = rt::Value::null(),
                                     const rt::Value& model = rt::Value::null());
    ~CheckBoxGroupController() override;

    rt::Value createView() override;
    rt::Value createMetamodel() override;
};

} // namespace os::ui::control
