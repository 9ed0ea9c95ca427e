/*
 * Registers CheckBox under its runtime name, with ToggleButton as its base.
 */
#include "tk/controls/CheckBox.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(CheckBox, "tk.controls::CheckBox", b)
{
    b.base<ToggleButton>();
}

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() = default;

} // namespace tk
