#include "os/ui/skin/AlertSkin.h"

#include "rt/core/Class.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(AlertSkin, "os.ui.skin::AlertSkin", b)
{
    b.base<tk::AlertSkin>();
}

AlertSkin::AlertSkin() = default;

AlertSkin::~AlertSkin() = default;

} // namespace os::ui::skin
