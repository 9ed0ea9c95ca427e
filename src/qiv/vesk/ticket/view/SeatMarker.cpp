/*
 * Builds the seat mark once, in the constructor: a group fixed at 6 by 6 that holds one filled
 * square of the same size, so callers only position it.
 */
#include "qiv/vesk/ticket/view/SeatMarker.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(SeatMarker, "qiv.vesk.ticket.view::SeatMarker", b)
{
    b.base<tk::Group>();
}

SeatMarker::SeatMarker()
{
    setWidth(SIZE);
    setHeight(SIZE);
    const auto square = rt::make<tk::Rect>();
    square->setWidth(SIZE);
    square->setHeight(SIZE);
    square->setFill(rt::make<tk::SolidColor>(COLOR));
    addElement(square);
}

SeatMarker::~SeatMarker() = default;

} // namespace qiv::vesk::ticket::view
