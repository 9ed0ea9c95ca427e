#pragma once

#include "tk/controls/Button.h"

namespace os::ui::control {

// The framework's push button: the toolkit button, its caption in `label`
// and its picture in the "icon" style (a picture source, or a component
// such as an `Icon`, shown as it is); a tap raises the ordinary click event.
// The link button and the callout button are buttons of this kind.
class Button : public tk::Button {
    RT_OBJECT
public:
    Button();
    ~Button() override;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace os::ui::control
