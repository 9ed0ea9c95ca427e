#pragma once

#include "os/ui/mvc/controller/Controller.h"
#include "rt/xml/Xml.h"

#include <optional>

namespace os::ui::security {

// The controller of the generic sign-in form. It remembers the user name,
// classification and domain (and whether to remember the password) in the
// plain settings, and the password, on request, only in the encrypted local
// store; it names the running application in an `application` element and
// hands everything to the security manager's login. The outcome arrives as
// the manager's "login" event.
//
// Fields are bindable ("propertyChange"). The stored values are loaded when
// the view has completed creation, before the base's handling.
//
// The password lives only in the encrypted store: one that an earlier
// version left among the plain settings under "password" moves there the
// first time it is read (rememberedPassword), for every reader.
class LoginController : public mvc::controller::Controller {
    RT_OBJECT
public:
    // Keys of the stored values.
    static inline const QString REMEMBER_PASSWORD = QStringLiteral("rememberPassword");
    static inline const QString USER_CLASSIFICATION = QStringLiteral("userClassification");
    static inline const QString USER_DOMAIN = QStringLiteral("userDomain");
    static inline const QString USERNAME = QStringLiteral("username");
    static inline const QString PASSWORD = QStringLiteral("password");

    explicit LoginController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~LoginController() override;

    QString classification() const { return m_classification; }
    void setClassification(const QString& classification);
    QString domain() const { return m_domain; }
    void setDomain(const QString& domain);
    QString username() const { return m_username; }
    void setUsername(const QString& username);
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    bool rememberPassword() const { return m_rememberPassword; }
    void setRememberPassword(bool rememberPassword);

    // Signs in with the current fields; nothing at all while the user name
    // or the password is empty.
    void login();
    // A "login" ServiceEvent with neither data nor operation on the security
    // manager: a cancelled sign-in.
    void cancelLogin();
    void logout();

    // Reads the stored values (when the settings load).
    void loadSettings();
    // The remembered password, or none. A legacy plain "password" setting is
    // moved into the encrypted store on the way (and cleared among the
    // plain settings).
    static std::optional<QString> rememberedPassword();

    // The `application` element: `classification` and `domain` when
    // non-empty, and the category and component of `name` read as an
    // address as `category` and `name`, each when non-empty.
    static rt::XmlPtr createApplicationXML(const QString& classification, const QString& domain, const QString& name);
    // The same for the running application (its controller's metamodel and name).
    static rt::XmlPtr currentApplicationXML();

protected:
    void creationCompleteHandler(const rt::EventPtr& event) override;
    // Stores the remembered fields before a sign-in, and the password in
    // the encrypted store when asked to remember it (else forgets it).
    virtual void rememberSettings();
    // The password as the security manager receives it.
    virtual QString passwordToSend() const { return m_password; }

private:
    QString m_classification;
    QString m_domain;
    QString m_username;
    QString m_password;
    bool m_rememberPassword = false;
};

using LoginControllerPtr = std::shared_ptr<LoginController>;

} // namespace os::ui::security
