/*
 * Builds a small settings form in code and exchanges its three texts with the application
 * controller. The constructor makes the controls, wires the clicks and stacks the rows; initialize
 * copies the controller's values in, and confirm copies the texts back before it raises SAVE. The
 * controller is looked up at each use. Without one the inputs are not filled, confirm still raises
 * SAVE, and cancel does nothing.
 */
#include "os/ui/mvc/view/BootstrapView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/FormControls.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/FormLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace os::ui::mvc::view {

RT_DEFINE_CLASS(BootstrapView, "os.ui.mvc.view::BootstrapView", b)
{
    b.base<View>().method("confirm", &BootstrapView::confirm).method("cancel", &BootstrapView::cancel);
}

namespace {

// A row of the form: its label, then the input across the rest.
std::shared_ptr<tk::HGroup> formItem(const QString& label, const std::shared_ptr<tk::TextInput>& input)
{
    auto caption = rt::make<tk::Label>();
    caption->setText(label);
    // The same fixed width in each row makes the inputs start at the same distance from the left.
    caption->setWidth(60);
    auto row = rt::make<tk::HGroup>();
    row->setPercentWidth(100);
    row->setVerticalAlign(QStringLiteral("middle"));
    row->addElement(caption);
    row->addElement(input);
    return row;
}

QString textOf(const rt::Value& value)
{
    // The server is a general value; one that is not text shows as an empty input, which confirm
    // then leaves unchanged on the controller.
    return value.isString() ? value.stringValue() : QString();
}

} // namespace

BootstrapView::BootstrapView()
{
    setStyleName(rt::Value(QStringLiteral("bootstrap")));
    setTitle(QStringLiteral("应用初始化"));
    setStyle(QStringLiteral("backgroundAlpha"), 0.5);
    auto layout = rt::make<tk::VerticalLayout>();
    layout->setPaddingLeft(20);
    layout->setPaddingRight(20);
    layout->setPaddingTop(20);
    layout->setPaddingBottom(20);
    setLayout(layout);

    m_applicationDomain = control::formInput(QStringLiteral("applicationDomain"));
    m_applicationName = control::formInput(QStringLiteral("applicationName"));
    m_applicationServer = control::formInput(QStringLiteral("applicationServer"));
    m_confirmBtn = control::formButton(QStringLiteral("confirmBtn"), QStringLiteral("确定"), 50);
    m_cancelBtn = control::formButton(QStringLiteral("cancelBtn"), QStringLiteral("取消"), 50);
    // Clicks go through handlers that take the event and drop it, since confirm and cancel have no
    // parameters and are also callable by name through the class record.
    m_confirmBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &BootstrapView::confirmClickHandler));
    m_cancelBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &BootstrapView::cancelClickHandler));

    auto buttons = rt::make<tk::HGroup>();
    buttons->setPercentWidth(100);
    buttons->addElement(m_confirmBtn);
    buttons->addElement(m_cancelBtn);

    m_form = rt::make<tk::Group>();
    m_form->setId(QStringLiteral("form"));
    m_form->setPercentWidth(100);
    auto formLayout = rt::make<tk::FormLayout>();
    formLayout->setGap(12);
    m_form->setLayout(formLayout);
    // The order of these calls is the order of the form's children: domain, name, server, then the
    // buttons.
    m_form->addElement(formItem(QStringLiteral("域"), m_applicationDomain));
    m_form->addElement(formItem(QStringLiteral("名称"), m_applicationName));
    m_form->addElement(formItem(QStringLiteral("服务器"), m_applicationServer));
    m_form->addElement(buttons);
    addElement(m_form);
}

BootstrapView::~BootstrapView() = default;

void BootstrapView::initialize()
{
    if (const auto controller = ApplicationController::getInstance()) {
        // The inputs exist since the constructor, so they can be filled before the base
        // initialises.
        m_applicationDomain->setText(controller->domain());
        m_applicationName->setText(controller->name());
        m_applicationServer->setText(textOf(controller->server()));
    }
    View::initialize();
}

void BootstrapView::confirm()
{
    if (const auto controller = ApplicationController::getInstance()) {
        // With domain "a", an empty name and server "b", the controller gets a new domain and
        // server and keeps its name. An emptied input therefore does not clear a value.
        if (const QString domain = m_applicationDomain->text(); !domain.isEmpty())
            controller->setDomain(domain);
        if (const QString name = m_applicationName->text(); !name.isEmpty())
            controller->setName(name);
        if (const QString server = m_applicationServer->text(); !server.isEmpty())
            controller->setServer(rt::Value(server));
    }
    // Raised after the copies, so a listener already finds the new values on the controller; it
    // goes out even when nothing was copied.
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(SAVE));
}

void BootstrapView::cancel()
{
    if (const auto controller = ApplicationController::getInstance())
        controller->exit(true);
}

void BootstrapView::confirmClickHandler(const rt::EventPtr& /*event*/)
{
    confirm();
}

void BootstrapView::cancelClickHandler(const rt::EventPtr& /*event*/)
{
    cancel();
}

} // namespace os::ui::mvc::view
