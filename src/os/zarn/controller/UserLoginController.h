#pragma once

#include "os/ui/security/LoginController.h"

namespace os::zarn::controller {

// The application modules' sign-in controller, for the login screens: the
// framework's login controller that also remembers whether to sign in
// automatically. At each login it stores "autoLogin" beside the remembered
// user (and the password, on request, only in the encrypted local store);
// after a failed sign-in it stores "autoLogin" false and forgets the
// password; after a sign-out it stores "rememberPassword" and "autoLogin"
// false and forgets the password.
//
// It hears the security manager through member listeners (held weakly).
class UserLoginController : public ui::security::LoginController {
    RT_OBJECT
public:
    static inline const QString AUTO_LOGIN = QStringLiteral("autoLogin");

    explicit UserLoginController(const rt::Value& view = rt::Value::null());

    bool autoLogin() const { return m_autoLogin; }
    void setAutoLogin(bool autoLogin);

    void login();

    void loginHandler(const rt::EventPtr& event);
    void logoutHandler(const rt::EventPtr& event);

private:
    bool m_autoLogin = false;
};

} // namespace os::zarn::controller
