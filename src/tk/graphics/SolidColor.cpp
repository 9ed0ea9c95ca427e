/*
 * Describes the class to the runtime, with its properties and a factory, and turns its colour and
 * alpha into a FillStyle.
 */
#include "tk/graphics/SolidColor.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SolidColor, "tk.graphics::SolidColor", b)
{
    b.base<GraphicStyle>()
        .implements<IFill>()
        .property("color", &SolidColor::color, &SolidColor::setColor)
        .property("alpha", &SolidColor::alpha, &SolidColor::setAlpha)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Missing arguments give opaque black.
            return rt::make<SolidColor>(args.size() > 0 ? args[0].toUInt() : 0u,
                                        args.size() > 1 ? args[1].toNumber() : 1.0);
        });
}

// Only the low 24 bits are kept: 0xFF112233 becomes 0x112233.
SolidColor::SolidColor(std::uint32_t color, double alpha) : m_color(color & 0xFFFFFFu), m_alpha(alpha) {}

// The bounds play no part in a single colour.
FillStyle SolidColor::fillStyle(const QRectF&) const
{
    return FillStyle::solid(m_color, m_alpha);
}

} // namespace tk
