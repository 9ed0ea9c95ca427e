#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class TextInput;
class VGroup;
} // namespace tk

namespace os::ui::template_::flat {
class HighlightButton;
}

namespace qiv::vesk::usercenter::action {
class SmsMessageAction;
}

namespace qiv::vesk::usercenter::view {

// Password recovery ("找回密码"): the typed mobile number, exactly as typed,
// goes to "smsMessage" through `smsMessageAction` (one call at a time: a tap
// meanwhile does nothing); an empty field toasts "请输入手机号" instead. The
// reply's `resMessage` is toasted; a `resCode` of "0" (text or number) keeps
// the screen for a correction, any other closes it. A fault shows nothing.
//
// The field's prompt clears while it has the focus and reads "请输入手机号"
// when it loses the focus empty.
//
// Lifetime: made anew at each opening; it owns its controls and its action.
class RetrievePasswordView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("找回密码");
    static inline const QString PHONE_PROMPT = QStringLiteral("请输入手机号");

    RetrievePasswordView();
    ~RetrievePasswordView() override;

    const std::shared_ptr<tk::TextInput>& phone() const { return m_phone; }
    const std::shared_ptr<os::ui::template_::flat::HighlightButton>& submitBtn() const { return m_submitBtn; }
    const std::shared_ptr<action::SmsMessageAction>& smsMessageAction() const { return m_smsMessageAction; }

    void submit();
    // The reply of "smsMessage".
    void smsResult(const rt::Value& reply);

protected:
    core::view::actionbar::Styles instanceStyles() const override;

private:
    void submitClickHandler(const rt::EventPtr& event);
    void smsResultHandler(const rt::EventPtr& event);
    void phoneFocusInHandler(const rt::EventPtr& event);
    void phoneFocusOutHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::VGroup> m_vgBackground;
    std::shared_ptr<tk::TextInput> m_phone;
    std::shared_ptr<os::ui::template_::flat::HighlightButton> m_submitBtn;
    std::shared_ptr<action::SmsMessageAction> m_smsMessageAction;
};

} // namespace qiv::vesk::usercenter::view
