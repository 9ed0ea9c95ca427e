/*
 * Builds the registration form and carries one submission from the tap to its answer. The
 * constructor stacks the rows in a column inside a scroller and connects the click listeners and
 * the action's result and fault listeners. A tap on the button leads to registerUser, which checks
 * the fields and the box and then starts two calls: one on the service, whose return value is
 * dropped, and one through the action. The action's answer alone decides whether the screen
 * closes.
 */
#include "qiv/vesk/usercenter/view/RegisterView.h"

#include "os/ui/Surface.h"
#include "os/ui/control/FormItem.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/person/PersonService.h"
#include "os/zarn/person/RegUserPersonAction.h"
#include "qiv/vesk/usercenter/view/AccountForm.h"
#include "qiv/vesk/usercenter/view/ServicetreatyView.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/Scroller.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(RegisterView, "qiv.vesk.usercenter.view::RegisterView", b)
{
    b.base<core::view::SubView>()
        .method("registerUser", &RegisterView::registerUser)
        .method("openTerms", &RegisterView::openTerms);
}

namespace {

constexpr std::uint32_t PAGE_COLOR = 0xE9E9E9;

// The id given here goes to the row and not to the input, which got its own from
// accountform::field: the row "formUserID" holds the input "username".
std::shared_ptr<os::ui::control::FormItem> formRow(const QString& id, const QString& label,
                                                   const std::shared_ptr<tk::TextInput>& input)
{
    auto item = rt::make<os::ui::control::FormItem>();
    item->setId(id);
    item->setLabel(label);
    item->setPercentWidth(100);
    item->addElement(input);
    return item;
}

} // namespace

RegisterView::RegisterView()
    : m_regUser(rt::make<os::zarn::person::RegUserPersonAction>()),
      m_service(rt::make<os::zarn::person::PersonService>())
{
    setLabel(QStringLiteral("注册"));
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(PAGE_COLOR));

    m_username = accountform::field(QStringLiteral("username"), QStringLiteral("不少于6位"));
    m_alias = accountform::field(QStringLiteral("alias"), QStringLiteral("昵称"));
    m_password = accountform::field(QStringLiteral("password"), QStringLiteral("不少于6位"));
    m_password->setDisplayAsPassword(true);
    m_formUserID = formRow(QStringLiteral("formUserID"), QStringLiteral("用户名"), m_username);
    m_formUserAlias = formRow(QStringLiteral("formUserAlias"), QStringLiteral("昵称"), m_alias);
    m_formPassword = formRow(QStringLiteral("formPassword"), QStringLiteral("密码"), m_password);

    m_cb = rt::make<tk::CheckBox>();
    m_cb->setId(QStringLiteral("cb"));
    m_cb->setLabel(QStringLiteral("我已阅读并同意"));
    m_termsBtn = accountform::link(QStringLiteral("termsBtn"), QStringLiteral("《服务条款》"));
    auto terms = rt::make<tk::HGroup>();
    terms->setPercentWidth(100);
    terms->setVerticalAlign(QStringLiteral("middle"));
    terms->addElement(m_cb);
    terms->addElement(m_termsBtn);

    m_regBtn = rt::make<os::ui::template_::flat::HighlightButton>();
    m_regBtn->setId(QStringLiteral("regBtn"));
    m_regBtn->setLabel(QStringLiteral("注册"));
    m_regBtn->setStyle(QStringLiteral("color"), 0xFFFFFF);
    // Must agree with the box's starting state, because cbClickHandler repaints the button only
    // after a tap on the box.
    m_regBtn->setStyle(QStringLiteral("backgroundColor"), UNTICKED_COLOR);

    m_vgBackground = accountform::column(QStringLiteral("vgBackground"));
    for (const auto& item : {m_formUserID, m_formUserAlias, m_formPassword})
        m_vgBackground->addElement(item);
    m_vgBackground->addElement(terms);
    m_vgBackground->addElement(m_regBtn);
    // The whole column is the viewport, so the button at its foot can still be reached by
    // scrolling when the form is taller than the page.
    m_bg = rt::make<tk::Scroller>();
    m_bg->setId(QStringLiteral("bg"));
    m_bg->setPercentWidth(100);
    m_bg->setPercentHeight(100);
    m_bg->setViewport(m_vgBackground);
    addElement(m_bg);

    m_regUser->addActionListener(rt::Listener(this, &RegisterView::regResultHandler),
                                 rt::Listener(this, &RegisterView::regFaultHandler));
    m_regBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &RegisterView::regClickHandler));
    m_termsBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &RegisterView::termsClickHandler));
    m_cb->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &RegisterView::cbClickHandler));
}

RegisterView::~RegisterView() = default;

// Reads the three texts once, so the checks and both calls work on the same values. The first
// check that fails shows its toast and returns, so a later call is reached only when all the
// checks before it have passed.
void RegisterView::registerUser()
{
    using os::ui::window::Notice;
    const QString user = m_username->text();
    const QString alias = m_alias->text();
    const QString password = m_password->text();
    if (user.isEmpty()) {
        Notice::show(USERNAME_EMPTY, PROMPT_TITLE);
        return;
    }
    // QString counts UTF-16 units, not bytes: "abcde" gives 5 and stops here, "abcdef" gives 6 and
    // passes, and so do six Chinese characters.
    if (user.length() < MIN_LENGTH) {
        Notice::show(USERNAME_SHORT);
        return;
    }
    if (alias.isEmpty()) {
        Notice::show(ALIAS_EMPTY, PROMPT_TITLE);
        return;
    }
    if (password.length() < MIN_LENGTH) {
        Notice::show(PASSWORD_SHORT, PROMPT_TITLE);
        return;
    }
    // An unticked box only greys the button and leaves it tappable, so this check is what holds
    // the registration back.
    if (!m_cb->selected()) {
        Notice::show(TERMS_UNTICKED);
        return;
    }
    // Sent before the registration is decided, so one that is then refused has still sent its
    // record. The password is not among the arguments; the third one is an empty string.
    m_service->invoke(SAVE_REG_USER_RECORD,
                      {rt::Value(user), rt::Value(alias), rt::Value(QString()), rt::Value(os::ui::Surface::os())});
    // The order differs from the call above: here the password comes second and the nickname last.
    // The context has to be set before execute, which takes no arguments itself.
    m_regUser->setContext(rt::Value(rt::Array::of({rt::Value(user), rt::Value(password), rt::Value(alias)})));
    m_regUser->execute();
}

void RegisterView::openTerms()
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<ServicetreatyView>()),
                                         os::ui::Surface::applicationTarget());
}

void RegisterView::regClickHandler(const rt::EventPtr&)
{
    registerUser();
}

void RegisterView::termsClickHandler(const rt::EventPtr&)
{
    openTerms();
}

void RegisterView::cbClickHandler(const rt::EventPtr&)
{
    // Reads selected() as the state after the tap, so it relies on the box having switched before
    // this listener runs.
    m_regBtn->setStyle(QStringLiteral("backgroundColor"), m_cb->selected() ? TICKED_COLOR : UNTICKED_COLOR);
}

void RegisterView::regResultHandler(const rt::EventPtr&)
{
    const rt::Value reply = m_regUser->data();
    // A reply that is not an object leaves both values nullish, which ends as a failed
    // registration: the general failure toast is shown and the screen stays.
    const rt::Value code = reply.isObject() ? reply.get(QStringLiteral("resCode")) : rt::Value();
    const rt::Value message = reply.isObject() ? reply.get(QStringLiteral("resMessage")) : rt::Value();
    const bool registered = !code.isNullish() && code.toString() == QLatin1String("1");
    // With a code of 1 and no message the screen closes without a toast. With a code of 2 and no
    // message the general failure text stands in, so a refusal is never silent.
    if (!message.isNullish())
        os::ui::window::Notice::show(message.toString());
    else if (!registered)
        os::ui::window::Notice::show(FAILED);
    if (registered)
        closeView();
}

// Leaves the screen open with the fields as they are, so the user can tap the button again.
void RegisterView::regFaultHandler(const rt::EventPtr&)
{
    os::ui::window::Notice::show(FAILED);
}

} // namespace qiv::vesk::usercenter::view
