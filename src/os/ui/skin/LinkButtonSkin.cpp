#include "os/ui/skin/LinkButtonSkin.h"

#include "rt/core/Class.h"
#include "tk/primitives/Rect.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(LinkButtonSkin, "os.ui.skin::LinkButtonSkin", b)
{
    b.base<tk::ButtonSkin>();
}

LinkButtonSkin::LinkButtonSkin() = default;

LinkButtonSkin::~LinkButtonSkin() = default;

void LinkButtonSkin::createChildren()
{
    tk::ButtonSkin::createChildren();
    background()->setVisible(false);
}

void LinkButtonSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ButtonSkin::stateChanged(oldState, newState, recursive);
    if (newState == QStringLiteral("down"))
        setAlpha(0.6);
}

} // namespace os::ui::skin
