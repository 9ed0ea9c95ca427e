/*
 * Configures the shared choice group for check boxes: rows are rendered by CheckBox, several may
 * be selected at once, and the controller made for it takes the group as its view.
 */
#include "os/ui/control/CheckBoxGroup.h"

#include "os/ui/control/CheckBox.h"
#include "os/ui/control/CheckBoxGroupController.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(CheckBoxGroup, "os.ui.control::CheckBoxGroup", b)
{
    b.base<ChoiceGroup>();
}

CheckBoxGroup::CheckBoxGroup()
{
    setItemRenderer(CheckBox::staticClass().value());
    setAllowMultipleSelection(true);
}

CheckBoxGroup::~CheckBoxGroup() = default;

mvc::controller::IControllerPtr CheckBoxGroup::createController()
{
    return rt::make<CheckBoxGroupController>(toValue());
}

} // namespace os::ui::control
