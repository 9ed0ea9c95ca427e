/*
 * Turns a target by straight-line interpolation between two angles. captureStartValues resolves
 * the angles, and if asked moves the transform centre, before applyFraction uses them; both do
 * nothing without a target.
 */
#include "tk/effects/Rotate.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Rotate, "tk.effects::Rotate", b)
{
    b.base<Effect>()
        .property("angleFrom", &Rotate::angleFrom, &Rotate::setAngleFrom)
        .property("angleTo", &Rotate::angleTo, &Rotate::setAngleTo)
        .property("autoCenterTransform", &Rotate::autoCenterTransform, &Rotate::setAutoCenterTransform);
}

void Rotate::captureStartValues()
{
    const DisplayObjectPtr t = target();
    if (!t)
        return;
    // The centre is computed once from the size at capture, so a later resize during play does not
    // move it.
    if (m_autoCenterTransform) {
        t->setTransformX(t->width() / 2);
        t->setTransformY(t->height() / 2);
    }
    // At a current rotation of 30 with only angleTo set to 90, the ends are 30 and 90, and
    // fraction 0.5 gives 60.
    m_from = std::isnan(m_angleFrom) ? t->rotation() : m_angleFrom;
    m_to = std::isnan(m_angleTo) ? t->rotation() : m_angleTo;
}

void Rotate::applyFraction(double fraction)
{
    if (const DisplayObjectPtr t = target())
        t->setRotation(m_from + (m_to - m_from) * fraction);
}

} // namespace tk
