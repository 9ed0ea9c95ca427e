/*
 * Provides the two sine curves behind the easing phases; each maps 0 to 0 and 1 to 1.
 */
#include "tk/effects/Sine.h"

#include "rt/core/Class.h"

#include <cmath>
#include <numbers>

namespace tk {

RT_DEFINE_CLASS(Sine, "tk.effects::Sine", b)
{
    b.base<EaseInOutBase>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // Creation without arguments uses the same 0.5 as the C++ constructor.
        return rt::make<Sine>(args.empty() ? 0.5 : args[0].toNumber());
    });
}

double Sine::easeIn(double fraction) const
{
    // Starts flat: fraction 0.5 gives about 0.293.
    return 1 - std::cos(fraction * std::numbers::pi / 2);
}

double Sine::easeOut(double fraction) const
{
    // Ends flat: fraction 0.5 gives about 0.707.
    return std::sin(fraction * std::numbers::pi / 2);
}

} // namespace tk
