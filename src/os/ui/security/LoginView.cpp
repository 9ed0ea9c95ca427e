/*
 * Builds the sign-in form and keeps its inputs and the controller's fields equal in both
 * directions. The constructor creates the widgets and wires their events; initialize then has the
 * controller made, whose "propertyChange" events refill the widgets. An edit copies the inputs
 * into the controller, and the two buttons act only through it, so a sign-in uses the controller's
 * fields and not the widgets' text.
 */
#include "os/ui/security/LoginView.h"

#include "os/ui/control/Button.h"
#include "os/ui/control/FormControls.h"
#include "os/ui/security/LoginController.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace os::ui::security {

RT_DEFINE_CLASS(LoginView, "os.ui.security::LoginView", b)
{
    b.base<mvc::view::View>().method("toggleCdg", &LoginView::toggleCdg);
}

namespace {

const QString CHANGE = QStringLiteral("change");

} // namespace

LoginView::LoginView()
{
    // These settings apply to the view itself; the widgets join its vertical layout in the order
    // of the addElement calls at the end.
    setStyle(QStringLiteral("backgroundAlpha"), 0.5);
    auto layout = rt::make<tk::VerticalLayout>();
    layout->setGap(10);
    layout->setPaddingLeft(20);
    layout->setPaddingRight(20);
    layout->setPaddingTop(20);
    layout->setPaddingBottom(20);
    setLayout(layout);

    m_titleLabel = rt::make<tk::Label>();
    m_titleLabel->setText(QStringLiteral("登录"));
    // On the bar's dark ground.
    m_titleLabel->setStyle(QStringLiteral("color"), 0xFFFFFF);
    m_titleLabel->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LoginView::titleClickHandler));
    setTitle(QStringLiteral("登录"));
    setTitleContent({m_titleLabel});

    m_classification = control::formInput(QStringLiteral("classification"), QStringLiteral("分类"));
    m_domain = control::formInput(QStringLiteral("domain"), QStringLiteral("域"));
    m_cdg = rt::make<tk::HGroup>();
    m_cdg->setId(QStringLiteral("cdg"));
    m_cdg->setPercentWidth(100);
    m_cdg->addElement(m_classification);
    m_cdg->addElement(m_domain);
    // Both flags start false, matching the pair that toggleCdg sets together, so the first click
    // on the title shows the row.
    m_cdg->setVisible(false);
    m_cdg->setIncludeInLayout(false);

    m_username = control::formInput(QStringLiteral("username"), QStringLiteral("用户名"));
    m_password = control::formInput(QStringLiteral("password"), QStringLiteral("密码"));
    m_password->setDisplayAsPassword(true);
    m_savePassword = rt::make<tk::CheckBox>();
    m_savePassword->setId(QStringLiteral("savePassword"));
    m_savePassword->setLabel(QStringLiteral("记住密码"));
    m_loginBtn = control::formButton(QStringLiteral("loginBtn"), QStringLiteral("登录"), 100);
    m_cancelBtn = control::formButton(QStringLiteral("cancelBtn"), QStringLiteral("取消"), 100);

    // The inputs and the box share one handler, which copies the whole form and so need not know
    // which of them changed.
    for (const auto& field : {m_classification, m_domain, m_username, m_password})
        field->addEventListener(CHANGE, rt::Listener(this, &LoginView::inputChangeHandler));
    m_savePassword->addEventListener(CHANGE, rt::Listener(this, &LoginView::inputChangeHandler));
    m_loginBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LoginView::loginClickHandler));
    m_cancelBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LoginView::cancelClickHandler));

    addElement(m_cdg);
    addElement(m_username);
    addElement(m_password);
    addElement(m_savePassword);
    addElement(m_loginBtn);
    addElement(m_cancelBtn);
}

LoginView::~LoginView() = default;

// Gives null when there is no controller or it is of another type; the callers in this class test
// for that and then do nothing.
std::shared_ptr<LoginController> LoginView::loginController() const
{
    return std::dynamic_pointer_cast<LoginController>(controller());
}

// The listener is attached before the controller is handed out, so values it loads later reach the
// inputs through controllerChangeHandler.
mvc::controller::IControllerPtr LoginView::createController()
{
    auto made = rt::make<LoginController>(toValue());
    made->addEventListener(QStringLiteral("propertyChange"), rt::Listener(this, &LoginView::controllerChangeHandler));
    return made;
}

void LoginView::initialize()
{
    // The result is dropped on purpose: the call matters because the controller must exist before
    // the base class initializes the view.
    controller();
    View::initialize();
}

// The new state is derived from visibility alone: a hidden row gives shown = true and both flags
// become true, and the next call sets both to false.
void LoginView::toggleCdg()
{
    const bool shown = !m_cdg->visible();
    m_cdg->setVisible(shown);
    m_cdg->setIncludeInLayout(shown);
}

void LoginView::titleClickHandler(const rt::EventPtr&)
{
    toggleCdg();
}

// Hidden classification and domain inputs are copied too, so values in them count in a sign-in
// even while the row is not shown.
void LoginView::inputChangeHandler(const rt::EventPtr&)
{
    const auto controller = loginController();
    if (!controller)
        return;
    controller->setClassification(m_classification->text());
    controller->setDomain(m_domain->text());
    controller->setUsername(m_username->text());
    controller->setPassword(m_password->text());
    controller->setRememberPassword(m_savePassword->selected());
}

void LoginView::loginClickHandler(const rt::EventPtr&)
{
    // No check for empty fields is needed here, since the controller's login ignores the request
    // while the user name or password is empty.
    if (const auto controller = loginController())
        controller->login();
}

void LoginView::cancelClickHandler(const rt::EventPtr&)
{
    if (const auto controller = loginController())
        controller->cancelLogin();
}

void LoginView::controllerChangeHandler(const rt::EventPtr&)
{
    showControllerFields();
}

// Without a LoginController the widgets keep what they show. A remembered password is filled in as
// well and appears masked.
void LoginView::showControllerFields()
{
    const auto controller = loginController();
    if (!controller)
        return;
    m_classification->setText(controller->classification());
    m_domain->setText(controller->domain());
    m_username->setText(controller->username());
    m_password->setText(controller->password());
    m_savePassword->setSelected(controller->rememberPassword());
}

} // namespace os::ui::security
