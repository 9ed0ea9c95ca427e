/*
 * Adds a stored "autoLogin" choice to the framework's login controller. login() saves the choice
 * before the request goes out, and the handlers for the security manager's events later withdraw
 * it, together with the stored password, after a failure or a sign-out. They change only what is
 * stored; the m_autoLogin field keeps its value.
 */
#include "os/zarn/controller/UserLoginController.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/storage/EncryptedLocalStore.h"

namespace os::zarn::controller {

RT_DEFINE_CLASS(UserLoginController, "os.zarn.controller::UserLoginController", b)
{
    b.base<ui::security::LoginController>()
        .property("autoLogin", &UserLoginController::autoLogin, &UserLoginController::setAutoLogin)
        .method("login", &UserLoginController::login);
}

namespace {
// Sets all the values, then saves once. Without a persistence manager it does nothing.
void store(std::initializer_list<std::pair<QString, rt::Value>> values)
{
    const auto settings = kernel::Kernel::persistenceManager();
    if (!settings)
        return;
    for (const auto& [key, value] : values)
        settings->setProperty(key, value);
    settings->save();
}
} // namespace

UserLoginController::UserLoginController(const rt::Value& view) : LoginController(view)
{
    const auto security = ui::security::SecurityManager::getInstance();
    security->addEventListener(ui::security::SecurityManager::LOGIN,
                               rt::Listener(this, &UserLoginController::loginHandler));
    security->addEventListener(ui::security::SecurityManager::LOGOUT,
                               rt::Listener(this, &UserLoginController::logoutHandler));
}

void UserLoginController::setAutoLogin(bool autoLogin)
{
    rt::PropertyNotifier::propertyChange(*this, m_autoLogin, autoLogin, AUTO_LOGIN);
}

void UserLoginController::login()
{
    // With either field empty nothing is stored and no sign-in starts.
    if (username().isEmpty() || password().isEmpty())
        return;
    // Stored before the base call, so that the false written by loginHandler() after a failure
    // comes later and stands.
    store({{AUTO_LOGIN, rt::Value(m_autoLogin)}});
    LoginController::login();
}

void UserLoginController::loginHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<ui::event::ServiceEvent>(event);
    const auto operation = answer ? answer->operation() : nullptr;
    // Goes on only for a fault: a successful sign-in leaves the stored choice and password as they
    // are.
    if (!operation || operation->fault().isNullish())
        return;
    store({{AUTO_LOGIN, rt::Value(false)}});
    rt::EncryptedLocalStore::removeItem(PASSWORD);
}

void UserLoginController::logoutHandler(const rt::EventPtr&)
{
    store({{REMEMBER_PASSWORD, rt::Value(false)}, {AUTO_LOGIN, rt::Value(false)}});
    // Outside store(), so the password is removed even when there are no settings to write to.
    rt::EncryptedLocalStore::removeItem(PASSWORD);
}

} // namespace os::zarn::controller
