#pragma once

#include "os/ui/action/ViewAction.h"
#include "rt/core/WeakValue.h"

namespace os::ui::navigation {

// The `action` of a navigation entry: a ViewAction whose context is the
// entry until another context is set, so executing it opens the entry's
// view into the entry's target, behind the sign-in gate when the entry asks
// for one.
//
// The entry owns its action; the action sees its entry weakly (a context
// held strongly would be a cycle), so an action whose entry is gone opens
// nothing.
class NavigationAction : public action::ViewAction {
    RT_OBJECT
public:
    explicit NavigationAction(const rt::Value& navigation = rt::Value::null());
    ~NavigationAction() override;

    rt::Value navigation() const { return m_navigation.get(); }
    void setNavigation(const rt::Value& navigation) { m_navigation = navigation; }

    // The context set, else the entry.
    rt::Value getCommandContext() const override;

private:
    rt::WeakValue m_navigation;
};

using NavigationActionPtr = std::shared_ptr<NavigationAction>;

} // namespace os::ui::navigation
