#pragma once

#include "tk/controls/Button.h"

namespace os::ui::control {

// A link-style button: the toolkit button without chrome, drawn by
// `LinkButtonSkin`. Its "icon" style takes a picture source or a component
// (such as an `Icon`), which is then shown as it is; a tap raises the
// toolkit's click event.
class LinkButton : public tk::Button {
    RT_OBJECT
public:
    LinkButton();
    ~LinkButton() override;
};

using LinkButtonPtr = std::shared_ptr<LinkButton>;

} // namespace os::ui::control
