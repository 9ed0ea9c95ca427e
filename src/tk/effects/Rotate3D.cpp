/*
 * Turns a target about two axes while it is drawn from a bitmap cache. captureStartValues resolves
 * the four angles, remembers the target's cache setting and switches caching on; applyFraction
 * writes both rotations; finishPlay puts the remembered setting back. Capture and finish therefore
 * belong in pairs around the steps between them.
 */
#include "tk/effects/Rotate3D.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"
#include "tk/effects/Sine.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Rotate3D, "tk.effects::Rotate3D", b)
{
    b.base<Effect>()
        .property("angleXFrom", &Rotate3D::angleXFrom, &Rotate3D::setAngleXFrom)
        .property("angleXTo", &Rotate3D::angleXTo, &Rotate3D::setAngleXTo)
        .property("angleYFrom", &Rotate3D::angleYFrom, &Rotate3D::setAngleYFrom)
        .property("angleYTo", &Rotate3D::angleYTo, &Rotate3D::setAngleYTo)
        .property("autoCenterTransform", &Rotate3D::autoCenterTransform, &Rotate3D::setAutoCenterTransform);
}

Rotate3D::Rotate3D(const DisplayObjectPtr& target) : Effect(target)
{
    // Replaces whatever easer the base set up; 0.5 is the ease-in share handed to Sine.
    setEaser(rt::make<Sine>(0.5));
}

void Rotate3D::captureStartValues()
{
    const DisplayObjectPtr t = target();
    if (!t)
        return;
    if (m_autoCenterTransform) {
        t->setTransformX(t->width() / 2);
        t->setTransformY(t->height() / 2);
    }
    // An axis with neither end set gets two equal ends, so applyFraction keeps writing the angle
    // it had at capture.
    m_x0 = std::isnan(m_angleXFrom) ? t->rotationX() : m_angleXFrom;
    m_x1 = std::isnan(m_angleXTo) ? t->rotationX() : m_angleXTo;
    m_y0 = std::isnan(m_angleYFrom) ? t->rotationY() : m_angleYFrom;
    m_y1 = std::isnan(m_angleYTo) ? t->rotationY() : m_angleYTo;
    // Must be read before the next line turns caching on; in the other order finishPlay would
    // restore true even for a target that was not cached.
    m_wasCached = t->cacheAsBitmap();
    t->setCacheAsBitmap(true);
}

void Rotate3D::applyFraction(double fraction)
{
    if (const DisplayObjectPtr t = target()) {
        t->setRotationX(m_x0 + (m_x1 - m_x0) * fraction);
        t->setRotationY(m_y0 + (m_y1 - m_y0) * fraction);
    }
}

void Rotate3D::finishPlay()
{
    // A target that was already cached before play stays cached.
    if (const DisplayObjectPtr t = target())
        t->setCacheAsBitmap(m_wasCached);
}

} // namespace tk
