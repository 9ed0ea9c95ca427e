/*
 * Eases by a power curve, with easeOut the mirror image of easeIn: for exponent 2, halfway through
 * its phase easeIn gives 0.25 and easeOut 0.75.
 */
#include "tk/effects/Power.h"

#include "rt/core/Class.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Power, "tk.effects::Power", b)
{
    b.base<EaseInOutBase>()
        .property("exponent", &Power::exponent, &Power::setExponent)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments left out become 0.5 and 2.
            return rt::make<Power>(args.size() > 0 ? args[0].toNumber() : 0.5,
                                   args.size() > 1 ? args[1].toNumber() : 2.0);
        });
}

double Power::easeIn(double fraction) const
{
    return std::pow(fraction, m_exponent);
}

double Power::easeOut(double fraction) const
{
    return 1 - std::pow(1 - fraction, m_exponent);
}

} // namespace tk
