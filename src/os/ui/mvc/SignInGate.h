#pragma once

#include "os/kernel/action/Action.h"

namespace os::ui::security {
class SecurityManager;
}

namespace os::ui::mvc {

// The first child of an opening whose entry asks for a signed-in user. Run,
// it listens for the security manager's next "login" and asks the
// application controller to login(); that "login" decides: its result lets
// the gate answer with it (signed in), its fault makes it fail, neither (the
// sign-in was cancelled) cancels it. It then stops listening, so a later
// sign-in does not reopen the view. Without an application controller
// nobody can sign in: the gate fails at once.
//
// Lifetime: the opening it gates holds it as a child (and is kept alive by
// the runtime while it waits); the security manager holds its listener
// weakly.
class SignInGate : public kernel::action::Action {
    RT_OBJECT
public:
    explicit SignInGate(const std::shared_ptr<security::SecurityManager>& manager = nullptr);
    ~SignInGate() override;

    rt::Value handle(const rt::EventPtr& event) override;

private:
    void loginHandler(const rt::EventPtr& event);

    std::weak_ptr<security::SecurityManager> m_manager;
};

} // namespace os::ui::mvc
