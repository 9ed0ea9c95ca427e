#pragma once

#include "os/ui/security/LoginController.h"

namespace os::zarn::security::acl::controller {

// The sign-in controller of the account screens: the framework's login
// controller that remembers every sign-in and repeats it by itself.
//
// - When its view completes creation it takes the stored "autoLogin",
//   "rememberPassword", "userClassification", "userDomain" and "username"
//   (each that is stored) and the remembered password of the encrypted
//   store, and signs in at once when `autoLogin` holds, both credentials are
//   there and nobody is signed in yet.
// - login() stores the five settings ("autoLogin" beside the base's four),
//   keeps the password (as typed) only in the encrypted store when
//   `rememberPassword`, and signs in; with `encrypted` the security manager
//   receives the password's MD5 digest (32 lower-case hex digits of its
//   UTF-8 bytes) instead, for servers that check that.
// - After a failed sign-in "autoLogin" is stored false and the password
//   forgotten; after a sign-out "rememberPassword" and "autoLogin" are too
//   (the fields in memory follow). The user name, classification and domain
//   stay remembered.
//
// It hears the security manager through member listeners (held weakly).
class UserLoginController : public ui::security::LoginController {
    RT_OBJECT
public:
    static inline const QString AUTO_LOGIN = QStringLiteral("autoLogin");

    explicit UserLoginController(const rt::Value& view = rt::Value::null());

    bool autoLogin() const { return m_autoLogin; }
    void setAutoLogin(bool autoLogin);
    bool encrypted() const { return m_encrypted; }
    void setEncrypted(bool encrypted);

    // The MD5 digest of the text's UTF-8 bytes, in lower-case hex.
    static QString md5(const QString& text);

    void loginHandler(const rt::EventPtr& event);
    void logoutHandler(const rt::EventPtr& event);

protected:
    void creationCompleteHandler(const rt::EventPtr& event) override;
    void rememberSettings() override;
    QString passwordToSend() const override;

private:
    void loadRemembered();

    bool m_autoLogin = true;
    bool m_encrypted = false;
};

} // namespace os::zarn::security::acl::controller
