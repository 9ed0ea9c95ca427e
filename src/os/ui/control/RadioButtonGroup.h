#pragma once

#include "os/ui/control/ChoiceGroup.h"

namespace tk {
class RadioButtonGroup;
}

namespace os::ui::control {

// A list of items shown as radio buttons, of which one at most is on (turning one on clears the one that was on, and
// pressing one that is on changes nothing); see ChoiceGroup. Its controller is a RadioButtonGroupController.
class RadioButtonGroup : public ChoiceGroup {
    RT_OBJECT
public:
    RadioButtonGroup();
    ~RadioButtonGroup() override;

    // Sets the row up as the list does, and makes it one of the group's radio buttons.
    void updateRenderer(const tk::IVisualElementPtr& renderer, int itemIndex, const rt::Value& data) override;

protected:
    mvc::controller::IControllerPtr createController() override;

private:
    // The exclusion of the rows; each row keeps it alive.
    std::shared_ptr<tk::RadioButtonGroup> m_buttons;
};

} // namespace os::ui::control
