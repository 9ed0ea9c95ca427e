/*
 * Shows a cinema's page from the post at hand and then refreshes it from the server. open() makes
 * the page and gives it to the view manager with the post; once created, the page asks its service
 * for the cinema, and cinemaHandler keeps the first record and sends it through setData again.
 * Both passes end in show(), which fills the pictures and labels. The buy button reads
 * shownRecord() at the moment of the tap, so it follows the same switch from post to cinema.
 */
#include "qiv/vesk/ticket/view/CinemaOrganizationView.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Button.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/components/OutsideLink.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(CinemaOrganizationView, "qiv.vesk.ticket.view::CinemaOrganizationView", b)
{
    using C = CinemaOrganizationView;
    b.base<core::view::SubView>().property("buyButton", &C::buyButton);
}

namespace {

// Reads a field as text. Data that isn't an object, a missing field and null all give an empty
// string, so callers need no checks of their own.
QString text(const rt::Value& item, const QString& name)
{
    const rt::Value value = item.isObject() ? item.get(name) : rt::Value::null();
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

CinemaOrganizationView::CinemaOrganizationView()
    : m_service(rt::make<os::ui::rpc::Service>(SERVICE_DESTINATION)),
      m_banner(rt::make<components::InformationIcon>()),
      m_logo(rt::make<components::InformationIcon>()),
      m_nameLabel(rt::make<tk::Label>()),
      m_addressLabel(rt::make<tk::Label>()),
      m_descriptionLabel(rt::make<tk::Label>()),
      m_buyButton(rt::make<os::ui::control::Button>())
{
    setLayout(rt::make<tk::VerticalLayout>());
    const auto column = rt::make<tk::VGroup>();
    column->setPercentWidth(100);
    column->setPercentHeight(100);
    column->setGap(10);
    column->setPaddings(0, 0, 0, 12);
    column->setHorizontalAlign(QStringLiteral("center"));
    m_banner->setPercentWidth(100);
    m_banner->setHeight(160);
    column->addElement(m_banner);
    m_logo->setWidth(72);
    m_logo->setHeight(72);
    column->addElement(m_logo);
    m_nameLabel->setStyle(QStringLiteral("fontSize"), 18.0);
    m_nameLabel->setStyle(QStringLiteral("color"), 0x222222);
    // Address and description share their width and style, so a change here reaches both.
    for (const auto& line : {m_addressLabel, m_descriptionLabel}) {
        line->setPercentWidth(90);
        line->setStyle(QStringLiteral("fontSize"), 13.0);
        line->setStyle(QStringLiteral("color"), 0x555555);
    }
    column->addElement(m_nameLabel);
    column->addElement(m_addressLabel);
    column->addElement(m_descriptionLabel);
    m_buyButton->setId(QStringLiteral("buyButton"));
    m_buyButton->setLabel(QStringLiteral("购票"));
    m_buyButton->setPercentWidth(80);
    m_buyButton->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &CinemaOrganizationView::buyClickHandler));
    column->addElement(m_buyButton);
    addElement(column);
}

CinemaOrganizationView::~CinemaOrganizationView() = default;

void CinemaOrganizationView::open(const rt::Value& post)
{
    const auto page = rt::make<CinemaOrganizationView>();
    // The title is set before the manager receives the page, and is empty when the post has no
    // `alias`.
    page->setLabel(text(post, QStringLiteral("alias")));
    os::ui::Surface::viewManager()->open(rt::toValue(page), os::ui::Surface::applicationTarget(), post);
}

void CinemaOrganizationView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    // The `code` is read from the post, which is still the page's data at this point; without one
    // an empty string is sent.
    const auto operation =
        m_service->invoke(GET_CINEMA_ORGANIZATION, {rt::Value(text(data(), QStringLiteral("code")))});
    // The listener goes on this one operation, not on the service. If there is no operation, the
    // post simply stays on show.
    if (operation)
        operation->addOperationListener(rt::Listener(this, &CinemaOrganizationView::cinemaHandler));
}

// Runs for the post and again for the fetched cinema, so the display follows each change of data.
void CinemaOrganizationView::setData(const rt::Value& value)
{
    SubView::setData(value);
    show(value);
}

rt::Value CinemaOrganizationView::shownRecord() const
{
    // m_cinema stays null until a non-empty answer arrives, so a tap before that works with the
    // post.
    return m_cinema.isNullish() ? data() : m_cinema;
}

void CinemaOrganizationView::show(const rt::Value& value)
{
    m_banner->setFilePath(value.isObject() ? value.get(QStringLiteral("resTheme")) : rt::Value::null());
    m_logo->setFilePath(value.isObject() ? value.get(QStringLiteral("resIcon")) : rt::Value::null());
    const QString name = text(value, QStringLiteral("name"));
    // The fallback serves records without a name: a post with just the `title` "Spring Week" shows
    // that.
    m_nameLabel->setText(name.isEmpty() ? text(value, QStringLiteral("title")) : name);
    m_addressLabel->setText(text(value, QStringLiteral("address")));
    m_descriptionLabel->setText(text(value, QStringLiteral("description")));
}

void CinemaOrganizationView::cinemaHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value cinemas = answer ? answer->result() : rt::Value::null();
    // Failures meet at one exit: an event of another type gives a null result, which is no array,
    // and the page keeps what it shows.
    const auto list = cinemas.as<rt::Array>();
    if (!list || list->length() == 0)
        return;
    // The page's data forwards to its controller; the record shown is kept here.
    m_cinema = list->items().front();
    setData(m_cinema);
}

void CinemaOrganizationView::buyClickHandler(const rt::EventPtr& /*event*/)
{
    const rt::Value record = shownRecord();
    const rt::Value address = record.isObject() ? record.get(QStringLiteral("linkUrl")) : rt::Value::null();
    // Null is ruled out before toString(), so the test for an empty text sees real values only.
    if (!address.isNullish() && !address.toString().isEmpty())
        components::OutsideLink::open(address);
}

} // namespace qiv::vesk::ticket::view
