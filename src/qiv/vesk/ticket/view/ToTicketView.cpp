/*
 * Builds a static help screen in a single column and makes one of its lines dial. The constructor
 * does all the set-up and reads the hotline from the persisted settings last, once the label that
 * shows it exists. Setting the phone updates field and label together, and a tap on the label runs
 * through hotlineHandler to call, which hands the number to the system.
 */
#include "qiv/vesk/ticket/view/ToTicketView.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/control/Icon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "rt/net/SystemUrlOpener.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

#include <cmath>

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(ToTicketView, "qiv.vesk.ticket.view::ToTicketView", b)
{
    using C = ToTicketView;
    b.base<core::view::SubView>().property("phone", &C::phone, &C::setPhone).method("call", &C::call);
}

namespace {

std::shared_ptr<tk::Label> makeLabel(const QString& text, double size, int color)
{
    auto made = rt::make<tk::Label>();
    made->setText(text);
    made->setStyle(QStringLiteral("fontSize"), size);
    made->setStyle(QStringLiteral("color"), color);
    made->setPercentWidth(100);
    return made;
}

} // namespace

ToTicketView::ToTicketView()
    : m_picture(rt::make<os::ui::control::Icon>()),
      m_hotlineLabel(makeLabel(QString(), 15, 0x2A6FB8)),
      m_actionLabel(makeLabel(QStringLiteral("取票须知"), 13, 0x7A5230))
{
    // makeLabel gives each label the full width; NaN unsets that percentage so this one, placed in
    // the action content, takes its natural size.
    m_actionLabel->setPercentWidth(std::nan(""));
    setLabel(LABEL);
    setTitle(LABEL);
    setPercentWidth(100);
    setPercentHeight(100);
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(12);
    column->setPaddingLeft(16);
    column->setPaddingRight(16);
    column->setPaddingTop(16);
    setLayout(column);

    m_picture->setId(QStringLiteral("picture"));
    m_picture->setPercentWidth(100);
    m_picture->setHeight(140);
    m_picture->setSource(
        rt::Value(controller::VeskApplicationController::getInstance()->fileServer() + "/images/ticket/collect.png"));
    addElement(m_picture);
    addElement(makeLabel(QStringLiteral("取票方式"), 17, 0x222222));
    addElement(makeLabel(QStringLiteral("1. 开场前凭购票手机号到影院自助取票机取票。"), 14, 0x444444));
    addElement(makeLabel(QStringLiteral("2. 也可在“扫码入场”出示入场二维码，直接检票入场。"), 14, 0x444444));
    addElement(makeLabel(QStringLiteral("3. 取票遇到问题，请拨打客服热线："), 14, 0x444444));
    m_hotlineLabel->setId(QStringLiteral("hotlineLabel"));
    m_hotlineLabel->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ToTicketView::hotlineHandler));
    addElement(m_hotlineLabel);
    setActionContent({m_actionLabel});

    // The manager may be null and the setting absent; both end in an empty phone, so the line is
    // blank and a tap does nothing. Trimming makes a setting of spaces count as empty too.
    const auto settings = os::kernel::Kernel::persistenceManager();
    const rt::Value hotline = settings ? settings->getProperty(HOTLINE_SETTING) : rt::Value();
    setPhone(hotline.isNullish() ? QString() : hotline.toString().trimmed());
}

ToTicketView::~ToTicketView() = default;

// Trimming is left to the caller, as the constructor does; call tests only for an empty string.
void ToTicketView::setPhone(const QString& phone)
{
    m_phone = phone;
    m_hotlineLabel->setText(phone);
}

void ToTicketView::call()
{
    if (m_phone.isEmpty())
        return;
    rt::HttpRequest request;
    // A phone of "12345" opens "tel:12345".
    request.url = QStringLiteral("tel:") + m_phone;
    rt::SystemUrlOpener::open(request);
}

void ToTicketView::hotlineHandler(const rt::EventPtr& /*event*/)
{
    call();
}

void ToTicketView::closeView()
{
    // Sent without data, and before the base close begins.
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(CLOSE_EVENT));
    SubView::closeView();
}

} // namespace qiv::vesk::ticket::view
