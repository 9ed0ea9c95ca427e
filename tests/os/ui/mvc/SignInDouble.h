#pragma once

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/security/SecurityManager.h"

namespace uitest {

// A session nobody is signed in to until the test says so, whose sign-ins
// end as the test says.
class FakeSecurityManager : public os::ui::security::SecurityManager {
public:
    bool signedIn = false;
    bool authenticated() const override { return signedIn; }

    // The "login" that ends a sign-in: with a result, a fault, or neither (cancelled).
    void answer(const rt::Value& result, const rt::Value& fault = rt::Value::null())
    {
        auto event = rt::makeEvent<os::ui::event::ServiceEvent>(LOGIN);
        event->setResult(result);
        event->setFault(fault);
        signedIn = !result.isNullish();
        dispatchEvent(event);
    }
};

// An application controller whose sign-in view only counts its showings.
class SigningController : public os::ui::mvc::ApplicationController {
public:
    int logins = 0;
    void login() override { ++logins; }
};

// The fake session, installed on the view manager (the one given, else the
// current one), and a counting controller (the one given, else a new one).
struct SignIn {
    std::shared_ptr<FakeSecurityManager> session = rt::make<FakeSecurityManager>();
    std::shared_ptr<SigningController> controller;
    explicit SignIn(std::shared_ptr<SigningController> given = nullptr,
                    const std::shared_ptr<os::ui::mvc::ViewManager>& manager = nullptr)
        : controller(given ? std::move(given) : rt::make<SigningController>())
    {
        (manager ? manager : os::ui::mvc::ViewManager::getInstance())->setSecurityManager(session);
    }
};

} // namespace uitest
