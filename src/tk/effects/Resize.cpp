/*
 * Interpolates a target's width and height in a straight line. captureStartValues settles which
 * sizes take part and their end values, and applyFraction only reads that result, so the capture
 * has to come first: until then both flags are false and nothing is written.
 */
#include "tk/effects/Resize.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Resize, "tk.effects::Resize", b)
{
    b.base<Effect>()
        .property("widthFrom", &Resize::widthFrom, &Resize::setWidthFrom)
        .property("widthTo", &Resize::widthTo, &Resize::setWidthTo)
        .property("heightFrom", &Resize::heightFrom, &Resize::setHeightFrom)
        .property("heightTo", &Resize::heightTo, &Resize::setHeightTo);
}

void Resize::captureStartValues()
{
    const DisplayObjectPtr t = target();
    const double w = t ? t->width() : 0;
    const double h = t ? t->height() : 0;
    // One set end is enough to animate a size. The test needs isnan because NaN compares unequal
    // even to itself.
    m_width = !std::isnan(m_widthFrom) || !std::isnan(m_widthTo);
    m_height = !std::isnan(m_heightFrom) || !std::isnan(m_heightTo);
    // With a current width of 100 and only widthTo set to 300, the ends become 100 and 300, so
    // fraction 0.25 writes 150. Without a target the fallback is 0.
    m_w0 = std::isnan(m_widthFrom) ? w : m_widthFrom;
    m_w1 = std::isnan(m_widthTo) ? w : m_widthTo;
    m_h0 = std::isnan(m_heightFrom) ? h : m_heightFrom;
    m_h1 = std::isnan(m_heightTo) ? h : m_heightTo;
}

void Resize::applyFraction(double fraction)
{
    const DisplayObjectPtr t = target();
    if (!t)
        return;
    if (m_width)
        t->setWidth(m_w0 + (m_w1 - m_w0) * fraction);
    if (m_height)
        t->setHeight(m_h0 + (m_h1 - m_h0) * fraction);
}

} // namespace tk
