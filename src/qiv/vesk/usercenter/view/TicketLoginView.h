#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class TextInput;
class VGroup;
} // namespace tk

namespace os::ui::control {
class Button;
}

namespace os::zarn::person {
class PersonService;
}

namespace os::zarn::security::acl::controller {
class UserLoginController;
}

namespace qiv::vesk::usercenter::view {

// The e-ticket sign-in ("登录"): a holder of e-tickets signs in by mobile
// number alone. The number (exactly 11 characters, nothing else is checked)
// goes to "getUser" on "personServiceRO"; a person in the reply signs in as
// "user"/"qiv"/number with the credential the reply carries, which goes to
// the sign-in controller only (and so to the encrypted store), never to a
// field, a log or a plain setting. The outcome is the login screen's to show.
//
// Lifetime: made anew at each opening; it owns its controller, which hears
// the security manager through weak listeners and so goes with the screen.
class TicketLoginView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString GET_USER = QStringLiteral("getUser");
    static inline const QString PROMPT_TITLE = QStringLiteral("提示");
    static inline const QString NUMBER_EMPTY = QStringLiteral("手机号码不能为空");
    static inline const QString NUMBER_MALFORMED = QStringLiteral("手机号码格式不正确");
    static inline const QString NOT_TICKET_USER = QStringLiteral("手机号不是电子票用户,请重试");
    static constexpr int NUMBER_LENGTH = 11;

    TicketLoginView();
    ~TicketLoginView() override;

    const std::shared_ptr<tk::TextInput>& username() const { return m_username; }
    const std::shared_ptr<os::ui::control::LinkButton>& usernameImage() const { return m_usernameImage; }
    const std::shared_ptr<os::ui::control::Button>& loginBtn() const { return m_loginBtn; }
    const std::shared_ptr<os::zarn::person::PersonService>& service() const { return m_service; }
    std::shared_ptr<os::zarn::security::acl::controller::UserLoginController> loginController() const;
    os::ui::mvc::controller::IControllerPtr createController() override;
    void initialize() override;

    // The sign-in button's action.
    void login();
    // The reply of "getUser": null, or the e-ticket user's person.
    void userResult(const rt::Value& person);

protected:
    core::view::actionbar::Styles instanceStyles() const override;

private:
    void loginClickHandler(const rt::EventPtr& event);
    void fieldChangeHandler(const rt::EventPtr& event);
    void controllerChangeHandler(const rt::EventPtr& event);
    void userResultHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::VGroup> m_vgBackground;
    std::shared_ptr<tk::TextInput> m_username;
    std::shared_ptr<os::ui::control::LinkButton> m_usernameImage;
    std::shared_ptr<os::ui::control::Button> m_loginBtn;
    std::shared_ptr<os::zarn::person::PersonService> m_service;
};

} // namespace qiv::vesk::usercenter::view
