/*
 * Restores a remembered sign-in when the view is ready, repeats it if allowed, and forgets it when
 * a sign-in fails or the user signs out. Plain settings pass through the persistence manager,
 * while the password is removed from the encrypted store separately. The fields in memory and the
 * stored values are changed apart from each other, so each handler decides which of the two it
 * touches.
 */
#include "os/zarn/security/acl/controller/UserLoginController.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/storage/EncryptedLocalStore.h"

#include <QCryptographicHash>

namespace os::zarn::security::acl::controller {

RT_DEFINE_CLASS(UserLoginController, "os.zarn.security.acl.controller::UserLoginController", b)
{
    b.base<ui::security::LoginController>()
        .property("autoLogin", &UserLoginController::autoLogin, &UserLoginController::setAutoLogin)
        .property("encrypted", &UserLoginController::encrypted, &UserLoginController::setEncrypted);
}

namespace {
using ui::security::SecurityManager;

// Null stands both for no persistence manager and for settings that could not be loaded, so
// callers need a single check.
kernel::persistence::IPersistenceManagerPtr loadedSettings()
{
    const auto settings = kernel::Kernel::persistenceManager();
    return settings && settings->load() ? settings : nullptr;
}

// Sets all the values and then saves once; without a persistence manager nothing is written.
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
    // The security manager is a shared instance, so the handlers also hear sign-ins and sign-outs
    // that this controller did not start.
    const auto security = SecurityManager::getInstance();
    security->addEventListener(SecurityManager::LOGIN, rt::Listener(this, &UserLoginController::loginHandler));
    security->addEventListener(SecurityManager::LOGOUT, rt::Listener(this, &UserLoginController::logoutHandler));
}

void UserLoginController::setAutoLogin(bool autoLogin)
{
    ui::util::Changes::propertyChange(*this, m_autoLogin, autoLogin, AUTO_LOGIN);
}

void UserLoginController::setEncrypted(bool encrypted)
{
    ui::util::Changes::propertyChange(*this, m_encrypted, encrypted, QStringLiteral("encrypted"));
}

QString UserLoginController::md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// --- Remembered sign-in

void UserLoginController::creationCompleteHandler(const rt::EventPtr& event)
{
    // Has to come first, since the automatic sign-in below works on the restored fields.
    loadRemembered();
    // In place of the base's own reload, which would forget what a missing
    // setting leaves as it was.
    Controller::creationCompleteHandler(event);
    if (m_autoLogin && !username().isEmpty() && !password().isEmpty() &&
        !SecurityManager::getInstance()->authenticated())
        login();
}

// Missing settings are treated in two ways: the two flags and the classification keep their
// present value, while domain, user name and password become empty. With only a user name stored,
// autoLogin stays at its default true, but the empty password prevents an automatic sign-in.
void UserLoginController::loadRemembered()
{
    const auto settings = loadedSettings();
    if (!settings)
        return;
    const auto stored = [&settings](const QString& key) { return settings->getProperty(key); };
    if (const rt::Value value = stored(AUTO_LOGIN); !value.isNullish())
        setAutoLogin(value.toBoolean());
    if (const rt::Value value = stored(REMEMBER_PASSWORD); !value.isNullish())
        setRememberPassword(value.toBoolean());
    if (const rt::Value value = stored(USER_CLASSIFICATION); !value.isNullish())
        setClassification(value.toString());
    const rt::Value domain = stored(USER_DOMAIN);
    setDomain(domain.isNullish() ? QString() : domain.toString());
    const rt::Value name = stored(USERNAME);
    setUsername(name.isNullish() ? QString() : name.toString());
    setPassword(rememberedPassword().value_or(QString()));
}

void UserLoginController::rememberSettings()
{
    store({{AUTO_LOGIN, rt::Value(m_autoLogin)}});
    LoginController::rememberSettings();
}

QString UserLoginController::passwordToSend() const
{
    // The digest is made only for sending. The password field keeps the typed text, so a restored
    // password is hashed once and not twice.
    return m_encrypted ? md5(password()) : password();
}

// --- The security manager's outcomes

void UserLoginController::loginHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<ui::event::ServiceEvent>(event);
    const auto operation = answer ? answer->operation() : nullptr;
    // The same event reports success and failure; only an operation that carries a fault goes on
    // to the clean-up.
    if (!operation || operation->fault().isNullish())
        return;
    // Only the stored flag changes. m_autoLogin keeps its value, so rememberSettings writes that
    // value back at the next attempt.
    store({{AUTO_LOGIN, rt::Value(false)}});
    rt::EncryptedLocalStore::removeItem(PASSWORD);
}

void UserLoginController::logoutHandler(const rt::EventPtr&)
{
    // The fields are cleared along with the store, or the next rememberSettings would write the
    // old flags back.
    setRememberPassword(false);
    setPassword(QString());
    setAutoLogin(false);
    store({{REMEMBER_PASSWORD, rt::Value(false)}, {AUTO_LOGIN, rt::Value(false)}});
    rt::EncryptedLocalStore::removeItem(PASSWORD);
}

} // namespace os::zarn::security::acl::controller
