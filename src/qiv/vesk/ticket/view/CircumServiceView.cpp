/*
 * Shows, through the inherited HtmlView, a web page whose address arrives ready-made in the view's
 * context. The static address() builds such an address from a ticket for the code that opens the
 * view.
 */
#include "qiv/vesk/ticket/view/CircumServiceView.h"

#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "rt/net/SystemUrlOpener.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(CircumServiceView, "qiv.vesk.ticket.view::CircumServiceView", b)
{
    b.base<core::view::HtmlView>();
}

CircumServiceView::CircumServiceView()
{
    setLabel(LABEL);
    setTitle(LABEL);
}

CircumServiceView::~CircumServiceView() = default;

void CircumServiceView::initialize()
{
    const rt::Value page = context().isObject() ? context().get(QStringLiteral("url")) : rt::Value();
    // The address is in place before the base class initializes; without a `url` it is null.
    setUri(page.isNullish() ? rt::Value::null() : rt::Value(page.toString()));
    HtmlView::initialize();
}

QString CircumServiceView::address(const rt::Value& ticket)
{
    // An `ID` of 42 gives the query pair id=42; a missing one still sends "id", with an empty
    // value.
    const rt::Value id = ticket.isObject() ? ticket.get(QStringLiteral("ID")) : rt::Value();
    return rt::SystemUrlOpener::addressWithQuery(controller::VeskApplicationController::getInstance()->hostName() +
                                                     PAGE,
                                                 {{QStringLiteral("id"), id.isNullish() ? QString() : id.toString()}});
}

} // namespace qiv::vesk::ticket::view
