/*
 * Splits an animation's time into two phases, each handed to a subclass curve and scaled so that
 * the phases meet at easeInFraction.
 */
#include "tk/effects/EaseInOutBase.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(EaseInOutBase, "tk.effects::EaseInOutBase", b)
{
    b.base<rt::Object>().implements<IEaser>().property("easeInFraction", &EaseInOutBase::easeInFraction,
                                                       &EaseInOutBase::setEaseInFraction);
}

EaseInOutBase::EaseInOutBase(double easeInFraction) : m_easeInFraction(std::clamp(easeInFraction, 0.0, 1.0)) {}

void EaseInOutBase::setEaseInFraction(double fraction)
{
    m_easeInFraction = std::clamp(fraction, 0.0, 1.0);
}

double EaseInOutBase::ease(double fraction) const
{
    const double easeOutFraction = 1 - m_easeInFraction;
    // The second test keeps 0 / 0 out when there is no ease-in phase.
    if (fraction <= m_easeInFraction && m_easeInFraction > 0)
        return m_easeInFraction * easeIn(fraction / m_easeInFraction);
    if (easeOutFraction <= 0)
        return 1;
    // With easeInFraction 0.25, a fraction of 0.625 gives 0.25 + 0.75 * easeOut(0.5).
    return m_easeInFraction + easeOutFraction * easeOut((fraction - m_easeInFraction) / easeOutFraction);
}

} // namespace tk
