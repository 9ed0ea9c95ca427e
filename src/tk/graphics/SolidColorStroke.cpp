/*
 * Describes the class to the runtime and translates its loosely typed settings into a StrokeStyle.
 * Odd values are accepted when set and resolved only in strokeStyle().
 */
#include "tk/graphics/SolidColorStroke.h"

#include "rt/core/Class.h"

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(SolidColorStroke, "tk.graphics::SolidColorStroke", b)
{
    b.base<GraphicStyle>()
        .implements<IStroke>()
        .property("color", &SolidColorStroke::color, &SolidColorStroke::setColor)
        .property("weight", &SolidColorStroke::weight, &SolidColorStroke::setWeight)
        .property("alpha", &SolidColorStroke::alpha, &SolidColorStroke::setAlpha)
        .property("caps", &SolidColorStroke::caps, &SolidColorStroke::setCaps)
        .property("joints", &SolidColorStroke::joints, &SolidColorStroke::setJoints)
        .property("miterLimit", &SolidColorStroke::miterLimit, &SolidColorStroke::setMiterLimit)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments go by position: colour, weight, alpha. Caps, joints and miter limit can be
            // set only as properties.
            return rt::make<SolidColorStroke>(args.size() > 0 ? args[0].toUInt() : 0u,
                                              args.size() > 1 ? args[1].toNumber() : 1.0,
                                              args.size() > 2 ? args[2].toNumber() : 1.0);
        });
}

SolidColorStroke::SolidColorStroke(std::uint32_t color, double weight, double alpha)
    : m_color(color & 0xFFFFFFu),
      m_weight(weight),
      m_alpha(alpha),
      m_caps(QStringLiteral("round")),
      m_joints(QStringLiteral("round"))
{
}

StrokeStyle SolidColorStroke::strokeStyle() const
{
    // NaN is tested first because std::max(0.0, NaN) yields 0, a hairline, instead of the default
    // width of 1. A negative weight does become a hairline: -2 gives 0.
    StrokeStyle s = StrokeStyle::solid(std::isnan(m_weight) ? 1.0 : std::max(0.0, m_weight), m_color, m_alpha);
    // Names are matched exactly, case included; "round" and unknown names keep the round default
    // of StrokeStyle, as do joints below.
    if (m_caps == QLatin1String("square"))
        s.caps = StrokeStyle::Caps::Square;
    else if (m_caps == QLatin1String("none"))
        s.caps = StrokeStyle::Caps::None;
    if (m_joints == QLatin1String("miter"))
        s.joints = StrokeStyle::Joints::Miter;
    else if (m_joints == QLatin1String("bevel"))
        s.joints = StrokeStyle::Joints::Bevel;
    s.miterLimit = m_miterLimit;
    return s;
}

} // namespace tk
