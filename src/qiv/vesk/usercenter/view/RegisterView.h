#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class CheckBox;
class Scroller;
class TextInput;
class VGroup;
} // namespace tk

namespace os::ui::control {
class FormItem;
}

namespace os::ui::template_::flat {
class HighlightButton;
}

namespace os::zarn::person {
class PersonService;
class RegUserPersonAction;
} // namespace os::zarn::person

namespace qiv::vesk::usercenter::view {

// The registration screen ("注册"): user name, nickname and password, and the
// terms box. The checks run in order, each a toast that stops: user name
// empty, shorter than 6; nickname empty; password shorter than 6 (empty
// included); terms not ticked. The texts count as typed (no trimming).
// Then "saveRegUserRecord" (user name, nickname, "", the system's name) goes
// out unanswered and `regUser` runs with [user name, password, nickname]
// (one call at a time: a tap meanwhile sends only the record). A `resCode`
// of "1" (text or number) toasts `resMessage` and closes the screen; any
// other toasts it and stays; a fault toasts "注册失败，请重试！".
//
// Each tap on the box colours the button: blue "0x3399fe" when ticked,
// grey "0x727272" when not. The box starts unticked and the button grey.
//
// Lifetime: made anew at each opening; it owns its controls, its action and
// its service.
class RegisterView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString SAVE_REG_USER_RECORD = QStringLiteral("saveRegUserRecord");
    static inline const QString PROMPT_TITLE = QStringLiteral("提示");
    static inline const QString USERNAME_EMPTY = QStringLiteral("用户名不能为空");
    static inline const QString USERNAME_SHORT = QStringLiteral("用户名长度不能小于6位");
    static inline const QString ALIAS_EMPTY = QStringLiteral("昵称未输入");
    static inline const QString PASSWORD_SHORT = QStringLiteral("密码长度不能小于6位");
    static inline const QString TERMS_UNTICKED = QStringLiteral("请阅读勾选服务条款");
    static inline const QString FAILED = QStringLiteral("注册失败，请重试！");
    static inline const QString TICKED_COLOR = QStringLiteral("0x3399fe");
    static inline const QString UNTICKED_COLOR = QStringLiteral("0x727272");
    static constexpr int MIN_LENGTH = 6;

    RegisterView();
    ~RegisterView() override;

    const std::shared_ptr<tk::TextInput>& username() const { return m_username; }
    const std::shared_ptr<tk::TextInput>& alias() const { return m_alias; }
    const std::shared_ptr<tk::TextInput>& password() const { return m_password; }
    const std::shared_ptr<tk::CheckBox>& cb() const { return m_cb; }
    const std::shared_ptr<os::ui::control::LinkButton>& termsBtn() const { return m_termsBtn; }
    const std::shared_ptr<os::ui::template_::flat::HighlightButton>& regBtn() const { return m_regBtn; }
    const std::shared_ptr<os::zarn::person::RegUserPersonAction>& regUser() const { return m_regUser; }
    const std::shared_ptr<os::zarn::person::PersonService>& service() const { return m_service; }

    // The button's action: the checks, the record, the registration.
    void registerUser();
    void openTerms();

private:
    void regClickHandler(const rt::EventPtr& event);
    void termsClickHandler(const rt::EventPtr& event);
    void cbClickHandler(const rt::EventPtr& event);
    void regResultHandler(const rt::EventPtr& event);
    void regFaultHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Scroller> m_bg;
    std::shared_ptr<tk::VGroup> m_vgBackground;
    std::shared_ptr<os::ui::control::FormItem> m_formUserID;
    std::shared_ptr<os::ui::control::FormItem> m_formUserAlias;
    std::shared_ptr<os::ui::control::FormItem> m_formPassword;
    std::shared_ptr<tk::TextInput> m_username;
    std::shared_ptr<tk::TextInput> m_alias;
    std::shared_ptr<tk::TextInput> m_password;
    std::shared_ptr<tk::CheckBox> m_cb;
    std::shared_ptr<os::ui::control::LinkButton> m_termsBtn;
    std::shared_ptr<os::ui::template_::flat::HighlightButton> m_regBtn;
    std::shared_ptr<os::zarn::person::RegUserPersonAction> m_regUser;
    std::shared_ptr<os::zarn::person::PersonService> m_service;
};

} // namespace qiv::vesk::usercenter::view
