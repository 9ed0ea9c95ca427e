#pragma once

#include "os/ui/control/Button.h"

namespace os::ui::template_::flat {

// A push button across its container at a fixed height of 44; its look is
// the theme's push button.
class HighlightButton : public control::Button {
    RT_OBJECT
public:
    static constexpr double HEIGHT = 44;

    HighlightButton();
    ~HighlightButton() override;
};

} // namespace os::ui::template_::flat
