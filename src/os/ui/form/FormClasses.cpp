/*
 * Enters the form's model, controller, view and row renderer in the class registry with one call.
 */
#include "os/ui/form/FormClasses.h"

#include "os/ui/form/FormController.h"
#include "os/ui/form/FormItemRenderer.h"
#include "os/ui/form/FormModel.h"
#include "os/ui/form/FormView.h"
#include "rt/core/Class.h"

namespace os::ui::form {

void registerFormClasses()
{
    rt::registerClasses<FormModel, FormController, FormView, FormItemRenderer>();
}

} // namespace os::ui::form
