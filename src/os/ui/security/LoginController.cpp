/*
 * Keeps the fields of a sign-in form and connects them with the stored settings and the security
 * manager. When the view is complete, loadSettings() fills the fields through their setters.
 * login() first stores the current fields and then hands them to the security manager, together
 * with an XML description of the running application. The password takes a separate path: it is
 * kept in the encrypted store, while the other fields go to the persistence manager.
 */
#include "os/ui/security/LoginController.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/net/Uri.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"
#include "rt/storage/EncryptedLocalStore.h"

namespace os::ui::security {

RT_DEFINE_CLASS(LoginController, "os.ui.security::LoginController", b)
{
    b.base<mvc::controller::Controller>()
        .property("classification", &LoginController::classification, &LoginController::setClassification)
        .property("domain", &LoginController::domain, &LoginController::setDomain)
        .property("username", &LoginController::username, &LoginController::setUsername)
        .property("password", &LoginController::password, &LoginController::setPassword)
        .property("rememberPassword", &LoginController::rememberPassword, &LoginController::setRememberPassword)
        .method("login", &LoginController::login)
        .method("cancelLogin", &LoginController::cancelLogin)
        .method("logout", &LoginController::logout);
}

namespace {

QString storedText(const kernel::persistence::IPersistenceManagerPtr& settings, const QString& key)
{
    // A setting that was never stored reads as an empty text.
    const rt::Value value = settings->getProperty(key);
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

// The base is built without view and model, because virtual calls made during its constructor
// would not reach the overrides of this class.
LoginController::LoginController(const rt::Value& view, const rt::Value& model) : Controller()
{
    // Set here, so that this kind's handlers see the first view and model.
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

LoginController::~LoginController() = default;

void LoginController::setClassification(const QString& classification)
{
    util::Changes::propertyChange(*this, m_classification, classification, QStringLiteral("classification"));
}

void LoginController::setDomain(const QString& domain)
{
    util::Changes::propertyChange(*this, m_domain, domain, QStringLiteral("domain"));
}

void LoginController::setUsername(const QString& username)
{
    // The same constant names the property in the change event and the key in the stored settings,
    // so changing it affects both.
    util::Changes::propertyChange(*this, m_username, username, USERNAME);
}

void LoginController::setPassword(const QString& password)
{
    util::Changes::propertyChange(*this, m_password, password, PASSWORD);
}

void LoginController::setRememberPassword(bool rememberPassword)
{
    util::Changes::propertyChange(*this, m_rememberPassword, rememberPassword, REMEMBER_PASSWORD);
}

rt::XmlPtr LoginController::createApplicationXML(const QString& classification, const QString& domain,
                                                 const QString& name)
{
    const rt::XmlPtr xml = rt::Xml::createElement(QStringLiteral("application"));
    util::XmlAttributes::writeText(xml, QStringLiteral("classification"), classification);
    util::XmlAttributes::writeText(xml, QStringLiteral("domain"), domain);
    kernel::net::Uri uri;
    // The full name is split by the URI parser, and its category and component are written as
    // separate attributes.
    uri.parse(name);
    util::XmlAttributes::writeText(xml, QStringLiteral("category"), uri.category());
    util::XmlAttributes::writeText(xml, QStringLiteral("name"), uri.component());
    return xml;
}

rt::XmlPtr LoginController::currentApplicationXML()
{
    QString classification;
    QString domain;
    QString name;
    // Without an application controller or a metamodel the matching texts stay empty, and the
    // element is still made.
    if (const auto controller = mvc::ApplicationController::getInstance()) {
        name = controller->name();
        if (const auto metamodel = controller->metamodel().as<application::IApplicationMetamodel>()) {
            classification = metamodel->classification();
            domain = metamodel->domain();
        }
    }
    return createApplicationXML(classification, domain, name);
}

void LoginController::login()
{
    // With either field empty nothing is stored or sent, and no event tells the caller so.
    if (m_username.isEmpty() || m_password.isEmpty())
        return;
    // The settings are written before the request goes out, so they are kept even when the sign-in
    // is then refused.
    rememberSettings();
    SecurityManager::getInstance()->login(m_classification, m_domain, m_username, passwordToSend(),
                                          rt::Value(currentApplicationXML()));
}

void LoginController::rememberSettings()
{
    if (const auto settings = kernel::Kernel::persistenceManager()) {
        settings->setProperty(REMEMBER_PASSWORD, rt::Value(m_rememberPassword));
        settings->setProperty(USER_CLASSIFICATION, rt::Value(m_classification));
        settings->setProperty(USER_DOMAIN, rt::Value(m_domain));
        settings->setProperty(USERNAME, rt::Value(m_username));
        settings->save();
    }
    // Signing in with the option off also removes a password kept by an earlier sign-in. This step
    // runs even when there is no persistence manager.
    if (m_rememberPassword)
        rt::EncryptedLocalStore::setItem(PASSWORD, m_password.toUtf8());
    else
        rt::EncryptedLocalStore::removeItem(PASSWORD);
}

void LoginController::cancelLogin()
{
    // Nothing is sent to the server: listeners of the security manager only get its LOGIN event,
    // made here without an answer.
    SecurityManager::getInstance()->dispatchEvent(rt::makeEvent<ui::event::ServiceEvent>(SecurityManager::LOGIN));
}

void LoginController::logout()
{
    SecurityManager::getInstance()->logout();
}

void LoginController::loadSettings()
{
    const auto settings = kernel::Kernel::persistenceManager();
    // When no settings can be loaded, the fields keep their present values, and the encrypted
    // store is not read either.
    if (!settings || !settings->load())
        return;
    setRememberPassword(settings->getProperty(REMEMBER_PASSWORD).toBoolean());
    setClassification(storedText(settings, USER_CLASSIFICATION));
    setDomain(storedText(settings, USER_DOMAIN));
    setUsername(storedText(settings, USERNAME));
    // No remembered password becomes an empty one, so a value left in the field is cleared.
    setPassword(rememberedPassword().value_or(QString()));
}

std::optional<QString> LoginController::rememberedPassword()
{
    std::optional<QString> password;
    if (const std::optional<QByteArray> stored = rt::EncryptedLocalStore::getItem(PASSWORD))
        password = QString::fromUtf8(*stored);
    const auto settings = kernel::Kernel::persistenceManager();
    // Without a manager or loaded settings the value is nullish and the function returns below, so
    // the later uses of settings are reached only when it is not null.
    const rt::Value legacy = settings && settings->load() ? settings->getProperty(PASSWORD) : rt::Value();
    if (legacy.isNullish())
        return password;
    // An earlier version kept it in the clear: it moves to the encrypted
    // store (unless that holds a newer one) and leaves the plain settings.
    if (!password && legacy.isPresentString()) {
        // If the encrypted store is empty and the settings hold "a", then "a" is moved and
        // returned; if the store holds "b", then "b" is returned and "a" is just dropped.
        password = legacy.stringValue();
        rt::EncryptedLocalStore::setItem(PASSWORD, password->toUtf8());
    }
    // The old entry is cleared only after the copy above, so a failure in between does not lose
    // the password.
    settings->setProperty(PASSWORD, rt::Value::null());
    settings->save();
    return password;
}

void LoginController::creationCompleteHandler(const rt::EventPtr& event)
{
    // The fields are filled first, so the base handler already finds the stored values in place.
    loadSettings();
    Controller::creationCompleteHandler(event);
}

} // namespace os::ui::security
