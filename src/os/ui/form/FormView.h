#pragma once

#include "os/ui/mvc/view/CollectionList.h"
#include "rt/core/Array.h"

namespace os::ui::form {

class FormController;

// A form as a list: one FormItemRenderer row per property of the form's
// data. It is configurable, so its controller's configure step runs at every
// view update and rebuilds the rows.
class FormView : public mvc::view::CollectionList {
    RT_OBJECT
public:
    FormView();
    ~FormView() override;

    std::shared_ptr<FormController> formController() const;
    void setFormController(const std::shared_ptr<FormController>& controller);

    // The controller's.
    rt::ArrayPtr formItems() const;
    void setFormItems(const rt::ArrayPtr& items);

protected:
    mvc::controller::IControllerPtr createController() override;
};

using FormViewPtr = std::shared_ptr<FormView>;

} // namespace os::ui::form
