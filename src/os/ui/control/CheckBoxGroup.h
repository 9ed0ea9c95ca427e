#pragma once

#include "os/ui/control/ChoiceGroup.h"

namespace os::ui::control {

// A list of items shown as check boxes; any number of them may be ticked; see ChoiceGroup. Its controller is a
// CheckBoxGroupController.
class CheckBoxGroup : public ChoiceGroup {
    RT_OBJECT
public:
    CheckBoxGroup();
    ~CheckBoxGroup() override;

protected:
    mvc::controller::IControllerPtr createController() override;
};

} // namespace os::ui::control
