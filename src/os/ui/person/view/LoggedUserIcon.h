#pragma once

#include "os/ui/person/view/PersonIcon.h"

namespace os::ui::person::view {

// The signed-in user's avatar: a PersonIcon that loads its picture again on
// every "userIconChanged" of the application controller (raised after the
// user changed their avatar). It listens from construction on, as a member
// listener, so the controller never keeps it alive; the listener is removed
// when it is destroyed.
class LoggedUserIcon : public PersonIcon {
    RT_OBJECT
public:
    static inline const QString USER_ICON_CHANGED = QStringLiteral("userIconChanged");

    LoggedUserIcon();
    ~LoggedUserIcon() override;

private:
    void userIconChanged(const rt::EventPtr& event);

    std::weak_ptr<rt::IEventDispatcher> m_controller;
};

} // namespace os::ui::person::view
