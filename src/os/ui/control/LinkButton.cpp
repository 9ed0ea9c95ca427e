/*
 * Registers the link button class over the toolkit button and adds no behaviour here.
 */
#include "os/ui/control/LinkButton.h"

#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(LinkButton, "os.ui.control::LinkButton", b)
{
    b.base<tk::Button>();
}

LinkButton::LinkButton() = default;

LinkButton::~LinkButton() = default;

} // namespace os::ui::control
