#pragma once

#include "rt/core/Object.h"

#include <memory>
#include <vector>

namespace tk {

class RadioButton;

// The radio buttons of which at most one is on. A button joins by being
// given the group (RadioButton::setGroup); the group sees its buttons
// weakly, and each button keeps its group alive.
class RadioButtonGroup : public rt::Object {
    RT_OBJECT
public:
    RadioButtonGroup();
    ~RadioButtonGroup() override;

    // The button that is on, or null.
    std::shared_ptr<RadioButton> selection() const;
    // The buttons that still live, in the order they joined.
    std::vector<std::shared_ptr<RadioButton>> buttons() const;

    void join(RadioButton* button);
    void leave(RadioButton* button);

    // Clears every other button that is on, before `button` comes on.
    void clearOthers(const RadioButton* button) const;

private:
    std::vector<std::weak_ptr<rt::Object>> m_buttons;
};

using RadioButtonGroupPtr = std::shared_ptr<RadioButtonGroup>;

} // namespace tk
