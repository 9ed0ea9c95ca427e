/*
 * Moves the target in a straight line between two points resolved once, when play starts.
 */
#include "tk/effects/Move.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Move, "tk.effects::Move", b)
{
    b.base<Effect>()
        .property("xFrom", &Move::xFrom, &Move::setXFrom)
        .property("xTo", &Move::xTo, &Move::setXTo)
        .property("yFrom", &Move::yFrom, &Move::setYFrom)
        .property("yTo", &Move::yTo, &Move::setYTo);
}

void Move::captureStartValues()
{
    const DisplayObjectPtr t = target();
    const double x = t ? t->x() : 0;
    const double y = t ? t->y() : 0;
    // An unset end takes the current coordinate; with both unset the two are equal and the
    // coordinate is held.
    m_x0 = std::isnan(m_xFrom) ? x : m_xFrom;
    m_x1 = std::isnan(m_xTo) ? x : m_xTo;
    m_y0 = std::isnan(m_yFrom) ? y : m_yFrom;
    m_y1 = std::isnan(m_yTo) ? y : m_yTo;
}

void Move::applyFraction(double fraction)
{
    if (const DisplayObjectPtr t = target()) {
        // From 10 to 110, a fraction of 0.25 puts x at 35.
        t->setX(m_x0 + (m_x1 - m_x0) * fraction);
        t->setY(m_y0 + (m_y1 - m_y0) * fraction);
    }
}

} // namespace tk
