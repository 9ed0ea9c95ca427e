#pragma once

#include "os/kernel/action/IAction.h"
#include "os/kernel/event/CommandEvent.h"

namespace os::kernel::event {

// A command event seen from an action, and the general-purpose event with a
// payload that views, controllers and features dispatch.
class ActionEvent : public CommandEvent {
    RT_OBJECT
public:
    static inline const QString ACTION = QStringLiteral("action");

    explicit ActionEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                         action::IActionPtr action = nullptr, bool bubbles = false, bool cancelable = false);
    ~ActionEvent() override;

    // The command when it is an action, else null; writing it sets `command`.
    action::IActionPtr action() const;
    void setAction(const action::IActionPtr& action);

    // Type, data, the context as read, the action and the flags; the own
    // slots stay behind.
    rt::EventPtr clone() const override;
    QString toString() const override;

private:
    // The command as an action, looked up once per command (handlers read
    // `action` on every event).
    mutable const command::ICommand* m_actionOf = nullptr;
    mutable action::IAction* m_action = nullptr;
};

using ActionEventPtr = std::shared_ptr<ActionEvent>;

} // namespace os::kernel::event
