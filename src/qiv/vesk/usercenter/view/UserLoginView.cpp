/*
 * Shows the account login page and keeps its fields and the login controller in step with each
 * other. Field changes are written to the controller, and the controller's property changes are
 * written back to the fields. A login starts here but is answered elsewhere: the controller sends
 * it, and the outcome arrives as the SecurityManager's LOGIN event, which becomes either an alert
 * or a LOGIN_RESULT event from this view. Registration, password retrieval and ticket login are
 * separate views opened from links.
 */
#include "qiv/vesk/usercenter/view/UserLoginView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/window/Alert.h"
#include "os/zarn/security/acl/controller/UserLoginController.h"
#include "qiv/vesk/usercenter/view/AccountForm.h"
#include "qiv/vesk/usercenter/view/RegisterView.h"
#include "qiv/vesk/usercenter/view/RetrievePasswordView.h"
#include "qiv/vesk/usercenter/view/TicketLoginView.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/Scroller.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

using os::zarn::security::acl::controller::UserLoginController;

// These four actions can be called by name through the runtime class, besides being reached by the
// buttons.
RT_DEFINE_CLASS(UserLoginView, "qiv.vesk.usercenter.view::UserLoginView", b)
{
    b.base<core::view::SubView>()
        .method("login", &UserLoginView::login)
        .method("openRegister", &UserLoginView::openRegister)
        .method("openRetrievePassword", &UserLoginView::openRetrievePassword)
        .method("openTicketLogin", &UserLoginView::openTicketLogin);
}

namespace {
// Both the text inputs and the checkbox announce a change under this name.
const QString CHANGE = QStringLiteral("change");
} // namespace

// Only builds the controls and wires them up. The controller is not touched here; it is made in
// initialize, once the view exists as a shared object that can be passed to it.
UserLoginView::UserLoginView()
{
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(accountform::PAGE_COLOR));

    m_vgBackground = accountform::column(QStringLiteral("vgBackground"));
    m_logo = rt::make<tk::Label>();
    m_logo->setText(QStringLiteral("Vesk+"));
    m_logo->setStyle(QStringLiteral("fontSize"), 40);
    m_logo->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_logo->setStyle(QStringLiteral("color"), static_cast<double>(core::view::actionbar::GOLD));

    m_usernameImage = accountform::iconButton(QStringLiteral("usernameImage"), accountform::USER_GLYPH);
    m_username = accountform::field(QStringLiteral("username"), QStringLiteral("用户名"));
    m_passwordImage = accountform::iconButton(QStringLiteral("passwordImage"), accountform::LOCK_GLYPH);
    m_password = accountform::field(QStringLiteral("password"), QStringLiteral("密码"));
    m_password->setDisplayAsPassword(true);

    m_remember = rt::make<tk::CheckBox>();
    m_remember->setId(QStringLiteral("savePassword"));
    m_remember->setLabel(REMEMBER_LABEL);

    m_loginBtn = rt::make<os::ui::template_::flat::HighlightButton>();
    m_loginBtn->setId(QStringLiteral("loginBtn"));
    m_loginBtn->setLabel(LABEL);

    m_regBtn = accountform::link(QStringLiteral("regBtn"), QStringLiteral("注册"));
    m_btnForgot = accountform::link(QStringLiteral("btnForgot"), QStringLiteral("忘记密码"));
    m_ticketBtn = accountform::link(QStringLiteral("ticketBtn"), TICKET_LABEL);
    auto links = rt::make<tk::HGroup>();
    links->setPercentWidth(100);
    links->setHorizontalAlign(QStringLiteral("center"));
    links->setGap(24);
    links->addElement(m_regBtn);
    links->addElement(m_btnForgot);

    // The order of these calls is the order on the page from top to bottom, with register and
    // forgot side by side in one line and the ticket link below them.
    m_vgBackground->addElement(m_logo);
    m_vgBackground->addElement(accountform::row(m_usernameImage, m_username));
    m_vgBackground->addElement(accountform::row(m_passwordImage, m_password));
    m_vgBackground->addElement(m_remember);
    m_vgBackground->addElement(m_loginBtn);
    m_vgBackground->addElement(links);
    m_vgBackground->addElement(m_ticketBtn);

    // The column sits in a scroller that fills the view, so the fields can still be reached when
    // the page is higher than the space left for it.
    m_bg = rt::make<tk::Scroller>();
    m_bg->setId(QStringLiteral("bg"));
    m_bg->setPercentWidth(100);
    m_bg->setPercentHeight(100);
    m_bg->setViewport(m_vgBackground);
    addElement(m_bg);

    // The inputs and the checkbox share one handler, which does not look at which of them changed.
    for (const auto& input : {m_username, m_password})
        input->addEventListener(CHANGE, rt::Listener(this, &UserLoginView::fieldChangeHandler));
    m_remember->addEventListener(CHANGE, rt::Listener(this, &UserLoginView::fieldChangeHandler));
    m_loginBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &UserLoginView::loginClickHandler));
    m_regBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &UserLoginView::regClickHandler));
    m_btnForgot->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &UserLoginView::forgotClickHandler));
    m_ticketBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &UserLoginView::ticketClickHandler));
}

UserLoginView::~UserLoginView() = default;

// Gives null when there is no controller or it is of another type, so each caller checks the
// result before using it.
std::shared_ptr<UserLoginController> UserLoginView::loginController() const
{
    return std::dynamic_pointer_cast<UserLoginController>(controller());
}

// The listener is added before the controller is handed out, so no property change made after this
// method returns is missed.
os::ui::mvc::controller::IControllerPtr UserLoginView::createController()
{
    auto made = rt::make<UserLoginController>(toValue());
    made->addEventListener(QStringLiteral("propertyChange"),
                           rt::Listener(this, &UserLoginView::controllerChangeHandler));
    return made;
}

// The controller and the label are both in place before the base class initializes, so the base
// step can rely on them.
void UserLoginView::initialize()
{
    controller();
    // The label is the controller's: set once the controller is made with the view.
    setLabel(LABEL);
    SubView::initialize();
}

core::view::actionbar::Styles UserLoginView::instanceStyles() const
{
    return accountform::barStyles();
}

// The flag keeps the subscription to one even if creation completes more than once; a second
// listener could show the same alert twice or report one login two times.
void UserLoginView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    if (m_listening)
        return;
    m_listening = true;
    os::ui::security::SecurityManager::getInstance()->addEventListener(
        os::ui::security::SecurityManager::LOGIN, rt::Listener(this, &UserLoginView::securityLoginHandler));
}

// Checks the fields, then starts the login. The name is tested first, so with both fields empty
// only the name's alert appears. The texts themselves are not passed on here: the controller
// already has them from fieldChangeHandler. The method returns without a result, which comes later
// through securityLoginHandler.
void UserLoginView::login()
{
    // The fields' texts as typed: blanks pass.
    if (m_username->text().isEmpty()) {
        os::ui::window::Alert::show(USERNAME_EMPTY, PROMPT_TITLE, os::ui::window::Alert::OK);
        return;
    }
    if (m_password->text().isEmpty()) {
        os::ui::window::Alert::show(PASSWORD_EMPTY, PROMPT_TITLE, os::ui::window::Alert::OK);
        return;
    }
    const auto controller = loginController();
    if (!controller)
        return;
    // login takes no arguments, so what it needs must be in the controller before the call.
    // Classification and domain are fixed for this page and set again at each attempt.
    controller->setClassification(QStringLiteral("user"));
    controller->setDomain(QStringLiteral("qiv"));
    controller->setRememberPassword(true);
    controller->setAutoLogin(true);
    controller->login();
}

// Each call makes a new view, so a form opened again starts without the earlier input. The new
// view opens on the application target and this one is not closed here; the two methods below work
// the same way.
void UserLoginView::openRegister()
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<RegisterView>()), os::ui::Surface::applicationTarget());
}

void UserLoginView::openRetrievePassword()
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<RetrievePasswordView>()),
                                         os::ui::Surface::applicationTarget());
}

void UserLoginView::openTicketLogin()
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<TicketLoginView>()),
                                         os::ui::Surface::applicationTarget());
}

// The click handlers only drop the event and call the public action, so a click and a call by name
// take the same path.
void UserLoginView::loginClickHandler(const rt::EventPtr&)
{
    login();
}

void UserLoginView::regClickHandler(const rt::EventPtr&)
{
    openRegister();
}

void UserLoginView::forgotClickHandler(const rt::EventPtr&)
{
    openRetrievePassword();
}

void UserLoginView::ticketClickHandler(const rt::EventPtr&)
{
    openTicketLogin();
}

// Copies all three values whichever control changed, so the controller holds a matching set of
// name, password and remember flag. Without a controller the change is simply not passed on.
void UserLoginView::fieldChangeHandler(const rt::EventPtr&)
{
    const auto controller = loginController();
    if (!controller)
        return;
    controller->setUsername(m_username->text());
    controller->setPassword(m_password->text());
    controller->setRememberPassword(m_remember->selected());
}

// The way back: whichever property the controller reports, all three controls are refilled from
// it, so values set there by other code show on the page.
void UserLoginView::controllerChangeHandler(const rt::EventPtr&)
{
    const auto controller = loginController();
    if (!controller)
        return;
    m_username->setText(controller->username());
    m_password->setText(controller->password());
    m_remember->setSelected(controller->rememberPassword());
}

// Receives the outcome of a login from the shared manager. It does not check who started the
// login, so one begun on another screen is handled here too while this view is listening. An event
// of another type, or one without an operation, is ignored.
void UserLoginView::securityLoginHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::ui::event::ServiceEvent>(event);
    const auto operation = answer ? answer->operation() : nullptr;
    if (!operation)
        return;
    // The fault alone separates failure from success: null means the login went through.
    const rt::Value fault = operation->fault();
    if (!fault.isNullish()) {
        // The match is on part of the text and minds the case: a fault "Error: Bad credentials"
        // gives BAD_CREDENTIALS, while "Timeout" gives the general FAILED message. After either
        // alert the page stays open with its fields as they were.
        os::ui::window::Alert::show(fault.toString().contains(QLatin1String("Bad credentials")) ? BAD_CREDENTIALS
                                                                                                : FAILED,
                                    FAILED_TITLE, os::ui::window::Alert::OK);
        return;
    }
    // The view neither closes itself nor opens anything after a success; whoever opened it has to
    // listen for this event and go on from there.
    dispatchEvent(rt::make<os::kernel::event::ActionEvent>(LOGIN_RESULT));
}

} // namespace qiv::vesk::usercenter::view
