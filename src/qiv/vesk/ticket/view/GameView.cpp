/*
 * Shows a server page for one ticket in the inherited HtmlView. The view builds the address itself
 * from its data, so the ticket has to be set before initialize() runs.
 */
#include "qiv/vesk/ticket/view/GameView.h"

#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "rt/net/SystemUrlOpener.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(GameView, "qiv.vesk.ticket.view::GameView", b)
{
    b.base<core::view::HtmlView>();
}

GameView::GameView()
{
    setLabel(LABEL);
    setTitle(LABEL);
}

GameView::~GameView() = default;

void GameView::initialize()
{
    setUri(rt::Value(address(data())));
    HtmlView::initialize();
}

QString GameView::address(const rt::Value& ticket)
{
    // Data that isn't an object or has no `ID` still gives an address, with "id" left empty.
    const rt::Value id = ticket.isObject() ? ticket.get(QStringLiteral("ID")) : rt::Value();
    return rt::SystemUrlOpener::addressWithQuery(controller::VeskApplicationController::getInstance()->hostName() +
                                                     PAGE,
                                                 {{QStringLiteral("id"), id.isNullish() ? QString() : id.toString()}});
}

} // namespace qiv::vesk::ticket::view
