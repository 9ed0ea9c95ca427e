/*
 * Sends a phone number through an action and lets the reply decide whether the screen stays.
 * submit puts the number in the action's context and starts it; when the result arrives,
 * smsResultHandler takes the reply from the action and passes it to smsResult, which shows the
 * message and may close the view. The two focus handlers change the field's prompt and never its
 * text.
 */
#include "qiv/vesk/usercenter/view/RetrievePasswordView.h"

#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/usercenter/action/SmsMessageAction.h"
#include "qiv/vesk/usercenter/view/AccountForm.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(RetrievePasswordView, "qiv.vesk.usercenter.view::RetrievePasswordView", b)
{
    b.base<core::view::SubView>().method("submit", &RetrievePasswordView::submit);
}

RetrievePasswordView::RetrievePasswordView() : m_smsMessageAction(rt::make<action::SmsMessageAction>())
{
    setLabel(TITLE);
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(accountform::PAGE_COLOR));
    m_phone = accountform::field(QStringLiteral("phone"), PHONE_PROMPT);
    m_submitBtn = rt::make<os::ui::template_::flat::HighlightButton>();
    m_submitBtn->setId(QStringLiteral("submitBtn"));
    m_submitBtn->setLabel(QStringLiteral("获取新密码"));
    m_vgBackground = accountform::column(QStringLiteral("vgBackground"));
    // No listener is attached to the icon button here; within this view it only marks the field
    // beside it.
    m_vgBackground->addElement(
        accountform::row(accountform::iconButton(QStringLiteral("phoneImage"), accountform::PHONE_GLYPH), m_phone));
    m_vgBackground->addElement(m_submitBtn);
    addElement(m_vgBackground);

    m_smsMessageAction->addActionListener(rt::Listener(this, &RetrievePasswordView::smsResultHandler));
    m_submitBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &RetrievePasswordView::submitClickHandler));
    m_phone->addEventListener(tk::FocusEvent::FOCUS_IN, rt::Listener(this, &RetrievePasswordView::phoneFocusInHandler));
    m_phone->addEventListener(tk::FocusEvent::FOCUS_OUT,
                              rt::Listener(this, &RetrievePasswordView::phoneFocusOutHandler));
}

RetrievePasswordView::~RetrievePasswordView() = default;

core::view::actionbar::Styles RetrievePasswordView::instanceStyles() const
{
    return accountform::barStyles();
}

// Emptiness is the only check made here, so a single space or "12" is sent as well and judged by
// the reply. The context must be set before execute, because the action gets the number from
// there.
void RetrievePasswordView::submit()
{
    const QString number = m_phone->text();
    if (number.isEmpty()) {
        os::ui::window::Notice::show(PHONE_PROMPT);
        return;
    }
    m_smsMessageAction->setContext(rt::Value(rt::Array::of({rt::Value(number)})));
    m_smsMessageAction->execute();
}

// Closing is the default: a reply that is not an object, or has no code, closes the screen without
// a toast. A code of 0 with a message shows it and stays; a code of 1 with a message shows it and
// closes.
void RetrievePasswordView::smsResult(const rt::Value& reply)
{
    const rt::Value code = reply.isObject() ? reply.get(QStringLiteral("resCode")) : rt::Value();
    const rt::Value message = reply.isObject() ? reply.get(QStringLiteral("resMessage")) : rt::Value();
    if (!message.isNullish())
        os::ui::window::Notice::show(message.toString());
    if (!code.isNullish() && code.toString() == QLatin1String("0"))
        return;
    closeView();
}

void RetrievePasswordView::submitClickHandler(const rt::EventPtr&)
{
    submit();
}

void RetrievePasswordView::smsResultHandler(const rt::EventPtr&)
{
    smsResult(m_smsMessageAction->data());
}

void RetrievePasswordView::phoneFocusInHandler(const rt::EventPtr&)
{
    m_phone->setPrompt(QString());
}

// Asks for the number again only if the field was left empty; otherwise the prompt stays blank
// behind the typed text.
void RetrievePasswordView::phoneFocusOutHandler(const rt::EventPtr&)
{
    m_phone->setPrompt(m_phone->text().isEmpty() ? PHONE_PROMPT : QString());
}

} // namespace qiv::vesk::usercenter::view
