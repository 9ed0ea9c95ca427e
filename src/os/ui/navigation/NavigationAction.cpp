#include "os/ui/navigation/NavigationAction.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"

namespace os::ui::navigation {

RT_DEFINE_CLASS(NavigationAction, "os.ui.navigation::NavigationAction", b)
{
    b.base<kernel::action::Action>().property("navigation", &NavigationAction::navigation,
                                              &NavigationAction::setNavigation);
}

NavigationAction::NavigationAction(const rt::Value& navigation) : m_navigation(navigation) {}

NavigationAction::~NavigationAction() = default;

rt::Value NavigationAction::handle(const rt::EventPtr& event)
{
    const rt::Value result = Action::handle(event);
    const rt::Value entry = m_navigation.get();
    if (entry.isNullish()) {
        dispatchFault(QStringLiteral("the navigation entry is gone: nothing is opened"));
        return result;
    }
    const auto field = [&entry](const char* name) { return entry.get(QString::fromLatin1(name)); };
    const rt::Value opened = Surface::viewManager()->open(field("view"), field("target"), field("data"),
                                                          field("context"), field("transition"), field("home"));
    if (opened.isNullish())
        dispatchFault(QStringLiteral("the navigation's view was not opened"));
    else
        dispatchResult(opened);
    return result;
}

} // namespace os::ui::navigation
