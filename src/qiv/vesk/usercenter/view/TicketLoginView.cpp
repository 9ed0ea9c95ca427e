/*
 * Signs a user in by looking up a typed number and passing the credential from the reply to a
 * UserLoginController. The field and the controller's user name are kept in step by two listeners,
 * one in each direction. A click runs login(), which checks the number and calls the person
 * service; the reply comes back through userResultHandler() to userResult(), which fills in the
 * controller and starts the sign-in. The user name must therefore already be in the controller
 * when the reply arrives.
 */
#include "qiv/vesk/usercenter/view/TicketLoginView.h"

#include "os/ui/control/Button.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/person/PersonService.h"
#include "os/zarn/security/acl/controller/UserLoginController.h"
#include "qiv/vesk/usercenter/view/AccountForm.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"

namespace qiv::vesk::usercenter::view {

using os::zarn::security::acl::controller::UserLoginController;

RT_DEFINE_CLASS(TicketLoginView, "qiv.vesk.usercenter.view::TicketLoginView", b)
{
    b.base<core::view::SubView>().method("login", &TicketLoginView::login);
}

TicketLoginView::TicketLoginView() : m_service(rt::make<os::zarn::person::PersonService>())
{
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(accountform::PAGE_COLOR));
    m_vgBackground = accountform::column(QStringLiteral("vgBackground"));
    m_vgBackground->setPercentHeight(100);
    m_usernameImage = accountform::iconButton(QStringLiteral("usernameImage"), accountform::PHONE_GLYPH);
    m_username = accountform::field(QStringLiteral("username"), QStringLiteral("电子票手机号"));
    m_loginBtn = rt::make<os::ui::template_::flat::HighlightButton>();
    m_loginBtn->setId(QStringLiteral("loginBtn"));
    m_loginBtn->setLabel(QStringLiteral("登录"));
    m_vgBackground->addElement(accountform::row(m_usernameImage, m_username));
    m_vgBackground->addElement(m_loginBtn);
    addElement(m_vgBackground);

    m_username->addEventListener(QStringLiteral("change"), rt::Listener(this, &TicketLoginView::fieldChangeHandler));
    m_loginBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &TicketLoginView::loginClickHandler));
}

TicketLoginView::~TicketLoginView() = default;

// Null when the current controller is not a UserLoginController; callers here test for that before
// using it.
std::shared_ptr<UserLoginController> TicketLoginView::loginController() const
{
    return std::dynamic_pointer_cast<UserLoginController>(controller());
}

os::ui::mvc::controller::IControllerPtr TicketLoginView::createController()
{
    // The listener is attached before the controller is handed out, so property changes made after
    // that reach the number field.
    auto made = rt::make<UserLoginController>(toValue());
    made->addEventListener(QStringLiteral("propertyChange"),
                           rt::Listener(this, &TicketLoginView::controllerChangeHandler));
    return made;
}

void TicketLoginView::initialize()
{
    // Called for its effect, as the returned controller is not used here.
    controller();
    // The label is the controller's: set once the controller is made with the view.
    setLabel(QStringLiteral("登录"));
    SubView::initialize();
}

core::view::actionbar::Styles TicketLoginView::instanceStyles() const
{
    return accountform::barStyles();
}

void TicketLoginView::login()
{
    // An empty number is tested first so that it gets its own titled prompt; otherwise the length
    // test would catch it and show the malformed message.
    const QString number = m_username->text();
    if (number.isEmpty()) {
        os::ui::window::Notice::show(NUMBER_EMPTY, PROMPT_TITLE);
        return;
    }
    // Length is the whole test: ten digits are refused, while eleven characters of whatever kind
    // go on to the service.
    if (number.length() != NUMBER_LENGTH) {
        os::ui::window::Notice::show(NUMBER_MALFORMED);
        return;
    }
    // invoke() may give no operation, and then no listener is added and nothing more happens here.
    if (const auto operation = m_service->invoke(GET_USER, {rt::Value(number)}))
        operation->addOperationListener(rt::Listener(this, &TicketLoginView::userResultHandler));
}

void TicketLoginView::userResult(const rt::Value& person)
{
    if (person.isNullish()) {
        os::ui::window::Notice::show(NOT_TICKET_USER);
        return;
    }
    const auto controller = loginController();
    if (!controller)
        return;
    // A person without a "password" value, or one that is not an object, leads to an empty
    // password below, and the sign-in is still attempted.
    const rt::Value credential = person.isObject() ? person.get(QStringLiteral("password")) : rt::Value();
    controller->setClassification(QStringLiteral("user"));
    controller->setDomain(QStringLiteral("qiv"));
    controller->setPassword(credential.isNullish() ? QString() : credential.toString());
    controller->setRememberPassword(true);
    controller->setAutoLogin(true);
    // Comes last, after the classification, domain, password and both flags are set, since the
    // controller takes them from its own properties. The user name is not set here:
    // fieldChangeHandler() put it there.
    controller->login();
}

void TicketLoginView::loginClickHandler(const rt::EventPtr&)
{
    login();
}

void TicketLoginView::fieldChangeHandler(const rt::EventPtr&)
{
    if (const auto controller = loginController())
        controller->setUsername(m_username->text());
}

void TicketLoginView::controllerChangeHandler(const rt::EventPtr&)
{
    // Only the number shows: the credential stays in the controller.
    if (const auto controller = loginController())
        m_username->setText(controller->username());
}

void TicketLoginView::userResultHandler(const rt::EventPtr& event)
{
    // An event of another type is treated as a null reply, which userResult() answers with the
    // NOT_TICKET_USER notice.
    const auto answer = std::dynamic_pointer_cast<os::ui::event::ServiceEvent>(event);
    userResult(answer ? answer->result() : rt::Value::null());
}

} // namespace qiv::vesk::usercenter::view
