#include "os/ui/control/CalloutButton.h"

#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(CalloutButton, "os.ui.control::CalloutButton", b)
{
    b.base<Button>();
}

CalloutButton::CalloutButton() = default;

CalloutButton::~CalloutButton() = default;

} // namespace os::ui::control
