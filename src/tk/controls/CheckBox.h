#pragma once

#include "tk/controls/ToggleButton.h"

namespace tk {

// A toggle button with a box that shows a tick while `selected`, and its
// caption (`label`) beside it; its skin draws both.
class CheckBox : public ToggleButton {
    RT_OBJECT
public:
    CheckBox();
    ~CheckBox() override;
};

using CheckBoxPtr = std::shared_ptr<CheckBox>;

} // namespace tk
