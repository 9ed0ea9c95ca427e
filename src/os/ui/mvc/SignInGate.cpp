/*
 * Holds back an opening until the user has signed in. handle() adds a listener for the security
 * manager's LOGIN event and then has the application controller start the sign-in; loginHandler()
 * turns the first such event into this action's own result, fault or cancel. The manager is held
 * weakly, so each of the two methods has to lock it before use.
 */
#include "os/ui/mvc/SignInGate.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(SignInGate, "os.ui.mvc::SignInGate", b)
{
    b.base<kernel::action::Action>();
}

SignInGate::SignInGate(const std::shared_ptr<security::SecurityManager>& manager) : m_manager(manager) {}

SignInGate::~SignInGate() = default;

rt::Value SignInGate::handle(const rt::EventPtr& event)
{
    const rt::Value result = Action::handle(event);
    const auto manager = m_manager.lock();
    const auto controller = ApplicationController::getInstance();
    // Both are needed, the manager to report the outcome and the controller to start the sign-in.
    // The fault ends the gate here, since no listener has been added that could end it later.
    if (!manager || !controller) {
        rt::Log::getLogger(QStringLiteral("ViewManager"))
            .error(QStringLiteral("a view asks for a sign-in and there is no one to sign in with: nothing is opened"));
        dispatchFault(QStringLiteral("no sign-in"));
        return result;
    }
    // Listening first: a sign-in may end inside login().
    manager->addEventListener(security::SecurityManager::LOGIN, rt::Listener(this, &SignInGate::loginHandler));
    controller->login();
    return result;
}

void SignInGate::loginHandler(const rt::EventPtr& event)
{
    if (const auto manager = m_manager.lock())
        manager->removeEventListener(security::SecurityManager::LOGIN, rt::Listener(this, &SignInGate::loginHandler));
    const auto outcome = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    // An event that is no CommandEvent leaves both values null and so counts as a cancel; when an
    // event carries both, the result wins.
    const rt::Value signedIn = outcome ? outcome->result() : rt::Value::null();
    const rt::Value failed = outcome ? outcome->fault() : rt::Value::null();
    if (!signedIn.isNullish())
        dispatchResult(signedIn);
    else if (!failed.isNullish())
        dispatchFault(failed);
    else
        dispatchCancel();
}

} // namespace os::ui::mvc
