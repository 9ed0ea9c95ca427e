#pragma once

#include "os/kernel/action/Action.h"
#include "rt/core/WeakValue.h"

namespace os::ui::navigation {

// The `action` of a navigation entry: executing it opens the entry's view
// into the entry's target through the view manager
// (`Surface::viewManager()->open(view, target, data, context, transition,
// home)`, each read from the entry by name), then answers with the view
// opened as its result, or with a fault when nothing was opened.
//
// The entry owns its action; the action sees its entry weakly, so an action
// whose entry is gone opens nothing and faults.
class NavigationAction : public kernel::action::Action {
    RT_OBJECT
public:
    explicit NavigationAction(const rt::Value& navigation = rt::Value::null());
    ~NavigationAction() override;

    rt::Value navigation() const { return m_navigation.get(); }
    void setNavigation(const rt::Value& navigation) { m_navigation = navigation; }

    rt::Value handle(const rt::EventPtr& event) override;

private:
    rt::WeakValue m_navigation;
};

using NavigationActionPtr = std::shared_ptr<NavigationAction>;

} // namespace os::ui::navigation
