#include "qiv/vesk/ticket/view/ViewClasses.h"

#include "qiv/vesk/ticket/view/CircumServiceView.h"
#include "qiv/vesk/ticket/view/GameView.h"
#include "qiv/vesk/ticket/view/ScanCodeItemRenderer.h"
#include "qiv/vesk/ticket/view/ScanCodeView.h"
#include "qiv/vesk/ticket/view/SeatMapView.h"
#include "qiv/vesk/ticket/view/SeatMarker.h"
#include "rt/core/Class.h"

namespace qiv::vesk::ticket::view {

void registerViewClasses()
{
    rt::registerClasses<ScanCodeView, ScanCodeItemRenderer, SeatMapView, SeatMarker, GameView, CircumServiceView>();
}

} // namespace qiv::vesk::ticket::view
