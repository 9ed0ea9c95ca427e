/*
 * Supplies the command context of an entry's action, falling back to the weakly held entry
 * whenever the base class has none.
 */
#include "os/ui/navigation/NavigationAction.h"

#include "rt/core/Class.h"

namespace os::ui::navigation {

RT_DEFINE_CLASS(NavigationAction, "os.ui.navigation::NavigationAction", b)
{
    b.base<action::ViewAction>().property("navigation", &NavigationAction::navigation,
                                          &NavigationAction::setNavigation);
}

NavigationAction::NavigationAction(const rt::Value& navigation) : m_navigation(navigation) {}

NavigationAction::~NavigationAction() = default;

rt::Value NavigationAction::getCommandContext() const
{
    // Read afresh at each call, so a context set later wins over the entry.
    const rt::Value own = ViewAction::getCommandContext();
    return own.isNullish() ? m_navigation.get() : own;
}

} // namespace os::ui::navigation
