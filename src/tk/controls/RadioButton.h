#pragma once

#include "tk/controls/CheckBox.h"

namespace tk {

class RadioButtonGroup;

// A check box drawn round, one of a group of which at most one is on.
// Turning it on, by a click or from the program, first clears the group's
// button that was on. A click on a button that is off turns it on and
// raises "change"; a click on one that is on changes nothing. Setting
// `selected` from the program raises nothing.
class RadioButton : public CheckBox {
    RT_OBJECT
public:
    RadioButton();
    ~RadioButton() override;

    const std::shared_ptr<RadioButtonGroup>& group() const { return m_group; }
    // Joins the group (leaving the one before); null leaves it.
    void setGroup(const std::shared_ptr<RadioButtonGroup>& group);

    void setSelected(bool selected) override;

protected:
    void buttonReleased() override;
    // Clears the group's other button that is on (before this one comes on).
    void clearGroup();

private:
    std::shared_ptr<RadioButtonGroup> m_group;
};

using RadioButtonPtr = std::shared_ptr<RadioButton>;

} // namespace tk
