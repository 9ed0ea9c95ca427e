/*
 * Registers the gradient stop class with the object system and defines its constructor, so that
 * stops can be made and changed by property name as well as from C++.
 */
#include "tk/graphics/GradientEntry.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(GradientEntry, "tk.graphics::GradientEntry", b)
{
    b.base<GraphicStyle>()
        .property("color", &GradientEntry::color, &GradientEntry::setColor)
        .property("ratio", &GradientEntry::ratio, &GradientEntry::setRatio)
        .property("alpha", &GradientEntry::alpha, &GradientEntry::setAlpha)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // A missing argument gets the constructor's own default: black, a NaN ratio that
            // leaves the position open, full alpha.
            return rt::make<GradientEntry>(args.size() > 0 ? args[0].toUInt() : 0u,
                                           args.size() > 1 ? args[1].toNumber()
                                                           : std::numeric_limits<double>::quiet_NaN(),
                                           args.size() > 2 ? args[2].toNumber() : 1.0);
        });
}

// The colour is masked here as in setColor, so m_color holds no bits above 0xRRGGBB.
GradientEntry::GradientEntry(std::uint32_t color, double ratio, double alpha)
    : m_color(color & 0xFFFFFFu), m_ratio(ratio), m_alpha(alpha)
{
}

} // namespace tk
