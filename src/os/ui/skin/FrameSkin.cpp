/*
 * Hands the page skin its own ordered list of eight states and otherwise adds no behaviour.
 */
#include "os/ui/skin/FrameSkin.h"

#include "rt/core/Class.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(FrameSkin, "os.ui.skin::FrameSkin", b)
{
    b.base<PageSkin>();
}

FrameSkin::FrameSkin() : PageSkin({"normal", "disabled", "configure", "build", "minimized", "page", "view", "content"})
{
}
FrameSkin::~FrameSkin() = default;

} // namespace os::ui::skin
