/*
 * Declares the states of a navigator's skin, clips its content group and halves the opacity while
 * disabled. Each override lets the base act first, which the clipping relies on because the
 * content group is used straight after.
 */
#include "os/ui/skin/NavigatorSkin.h"

#include "rt/core/Class.h"
#include "tk/states/State.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(NavigatorSkin, "os.ui.skin::NavigatorSkin", b)
{
    b.base<tk::SkinnableContainerSkin>();
}

NavigatorSkin::NavigatorSkin()
{
    // stateChanged singles out "disabled" alone; the orientation and overlay states all draw at
    // full opacity.
    std::vector<tk::StatePtr> states;
    for (const char* name :
         {"normal", "disabled", "landscape", "portrait", "landscapeAndOverlay", "portraitAndOverlay"})
        states.push_back(rt::make<tk::State>(QString::fromLatin1(name)));
    setStates(std::move(states));
}

NavigatorSkin::~NavigatorSkin() = default;

void NavigatorSkin::createChildren()
{
    tk::SkinnableContainerSkin::createChildren();
    // A pushed view slides in from outside the navigator's bounds.
    contentGroup()->setClipAndEnableScrolling(true);
}

void NavigatorSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::SkinnableContainerSkin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::skin
