/*
 * Registers the ticket package's views, row renderers and lists with the rt class registry through
 * a single call, split into three batches. The classes are passed as template arguments, so a new
 * view needs both its header included above and its name in one of the lists.
 */
#include "qiv/vesk/ticket/view/ViewClasses.h"

#include "qiv/vesk/ticket/view/CircumServiceView.h"
#include "qiv/vesk/ticket/view/CommunityInformationView.h"
#include "qiv/vesk/ticket/view/GameView.h"
#include "qiv/vesk/ticket/view/GroupView.h"
#include "qiv/vesk/ticket/view/MultimediaItemRenderer.h"
#include "qiv/vesk/ticket/view/ScanCodeItemRenderer.h"
#include "qiv/vesk/ticket/view/ScanCodeView.h"
#include "qiv/vesk/ticket/view/SeatMapView.h"
#include "qiv/vesk/ticket/view/SeatMarker.h"
#include "qiv/vesk/ticket/view/TicketNotifyRenderer.h"
#include "qiv/vesk/ticket/view/TicketRowRenderer.h"
#include "qiv/vesk/ticket/view/ToTicketView.h"
#include "qiv/vesk/ticket/view/UserTicketItemRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketList.h"
#include "qiv/vesk/ticket/view/UserTicketListItemRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketListView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::ticket::view {

void registerViewClasses()
{
    rt::registerClasses<ScanCodeView, ScanCodeItemRenderer, SeatMapView, SeatMarker, GameView, CircumServiceView>();
    // TicketRowRenderer comes ahead of UserTicketListItemRenderer, UserTicketItemRenderer and
    // TicketNotifyRenderer, which name it as their base; keep a new row class after it too.
    rt::registerClasses<TicketRowRenderer, UserTicketListItemRenderer, UserTicketItemRenderer, TicketNotifyRenderer,
                        UserTicketList, UserTicketListView, GroupView>();
    rt::registerClasses<ToTicketView, CommunityInformationView, MultimediaItemRenderer>();
}

} // namespace qiv::vesk::ticket::view
