#pragma once

#include "os/ui/control/Button.h"

namespace os::ui::template_::flat {

// The flat look's main action of a form: a button across its container, 44
// high. Its look is the theme's for buttons.
class HighlightButton : public control::Button {
    RT_OBJECT
public:
    static constexpr double HEIGHT = 44;

    HighlightButton();
    ~HighlightButton() override;
};

using HighlightButtonPtr = std::shared_ptr<HighlightButton>;

} // namespace os::ui::template_::flat
