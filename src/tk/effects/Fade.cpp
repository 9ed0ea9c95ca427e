#include "tk/effects/Fade.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Fade, "tk.effects::Fade", b)
{
    b.base<Effect>()
        .property("alphaFrom", &Fade::alphaFrom, &Fade::setAlphaFrom)
        .property("alphaTo", &Fade::alphaTo, &Fade::setAlphaTo);
}

void Fade::captureStartValues()
{
    const DisplayObjectPtr t = target();
    const double current = t ? t->alpha() : 1;
    m_from = std::isnan(m_alphaFrom) ? current : m_alphaFrom;
    m_to = std::isnan(m_alphaTo) ? current : m_alphaTo;
}

void Fade::applyFraction(double fraction)
{
    if (const DisplayObjectPtr t = target())
        t->setAlpha(m_from + (m_to - m_from) * fraction);
}

} // namespace tk
