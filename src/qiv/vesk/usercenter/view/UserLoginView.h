#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class CheckBox;
class Label;
class Scroller;
class TextInput;
class VGroup;
} // namespace tk

namespace os::ui::control {
class Button;
}

namespace os::zarn::security::acl::controller {
class UserLoginController;
}

namespace qiv::vesk::usercenter::view {

// The app's sign-in screen ("登录"): user name and masked password bound both
// ways to its own UserLoginController, links to registration, password
// recovery and the e-ticket sign-in. Every sign-in from here remembers the
// credentials and signs in by itself at the next start, whatever the
// "记住密码" box shows (the box mirrors the controller's `rememberPassword`).
//
// From its first showing on it hears every "login" of the security manager,
// whoever started the sign-in: a fault becomes an alert ("用户名或密码错误,
// 请重试" when the fault names bad credentials, else "登入失败,请重试", both
// titled "登入失败"); a sign-in without a fault raises "loginResult" (an
// ActionEvent without data) on the screen, on which the app's security
// controller completes it. A cancelled sign-in (neither operation nor fault)
// raises nothing.
//
// Lifetime: one instance lives as long as the application (it is the
// application controller's login view) and keeps its fields between
// openings; it owns its controls and its controller.
class UserLoginView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("登录");
    static inline const QString LOGIN_RESULT = QStringLiteral("loginResult");
    static inline const QString PROMPT_TITLE = QStringLiteral("提示");
    static inline const QString USERNAME_EMPTY = QStringLiteral("用户名不能为空");
    static inline const QString PASSWORD_EMPTY = QStringLiteral("密码不能为空");
    static inline const QString FAILED_TITLE = QStringLiteral("登入失败");
    static inline const QString BAD_CREDENTIALS = QStringLiteral("用户名或密码错误,请重试");
    static inline const QString FAILED = QStringLiteral("登入失败,请重试");
    static inline const QString REMEMBER_LABEL = QStringLiteral("记住密码");
    static inline const QString TICKET_LABEL = QStringLiteral("电子票登录");

    UserLoginView();
    ~UserLoginView() override;

    const std::shared_ptr<tk::TextInput>& username() const { return m_username; }
    const std::shared_ptr<tk::TextInput>& password() const { return m_password; }
    const std::shared_ptr<os::ui::control::LinkButton>& usernameImage() const { return m_usernameImage; }
    const std::shared_ptr<os::ui::control::LinkButton>& passwordImage() const { return m_passwordImage; }
    const std::shared_ptr<os::ui::control::Button>& loginBtn() const { return m_loginBtn; }
    const std::shared_ptr<os::ui::control::LinkButton>& regBtn() const { return m_regBtn; }
    const std::shared_ptr<os::ui::control::LinkButton>& btnForgot() const { return m_btnForgot; }
    const std::shared_ptr<os::ui::control::LinkButton>& ticketBtn() const { return m_ticketBtn; }
    const std::shared_ptr<tk::CheckBox>& rememberBox() const { return m_remember; }
    // The view's controller, made with the view.
    std::shared_ptr<os::zarn::security::acl::controller::UserLoginController> loginController() const;
    os::ui::mvc::controller::IControllerPtr createController() override;
    // Made first, so that the controller hears the view's creation complete
    // (and loads the remembered values then).
    void initialize() override;

    // The sign-in button's action: the checks, then the controller's login.
    void login();
    void openRegister();
    void openRetrievePassword();
    void openTicketLogin();

protected:
    core::view::actionbar::Styles instanceStyles() const override;
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void loginClickHandler(const rt::EventPtr& event);
    void regClickHandler(const rt::EventPtr& event);
    void forgotClickHandler(const rt::EventPtr& event);
    void ticketClickHandler(const rt::EventPtr& event);
    void fieldChangeHandler(const rt::EventPtr& event);
    void controllerChangeHandler(const rt::EventPtr& event);
    void securityLoginHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Scroller> m_bg;
    std::shared_ptr<tk::VGroup> m_vgBackground;
    std::shared_ptr<tk::Label> m_logo;
    std::shared_ptr<tk::TextInput> m_username;
    std::shared_ptr<tk::TextInput> m_password;
    std::shared_ptr<os::ui::control::LinkButton> m_usernameImage;
    std::shared_ptr<os::ui::control::LinkButton> m_passwordImage;
    std::shared_ptr<tk::CheckBox> m_remember;
    std::shared_ptr<os::ui::control::Button> m_loginBtn;
    std::shared_ptr<os::ui::control::LinkButton> m_regBtn;
    std::shared_ptr<os::ui::control::LinkButton> m_btnForgot;
    std::shared_ptr<os::ui::control::LinkButton> m_ticketBtn;
    bool m_listening = false;
};

} // namespace qiv::vesk::usercenter::view
