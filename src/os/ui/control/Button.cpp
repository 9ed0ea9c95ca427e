#include "os/ui/control/Button.h"

#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(Button, "os.ui.control::Button", b)
{
    b.base<tk::Button>();
}

Button::Button() = default;

Button::~Button() = default;

} // namespace os::ui::control
