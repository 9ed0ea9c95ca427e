/*
 * Builds enabled strokes, which a default StrokeStyle is not, and describes them as short text.
 */
#include "tk/graphics/StrokeStyle.h"

#include "tk/graphics/FillStyle.h"

namespace tk {

StrokeStyle StrokeStyle::solid(double weight, const QColor& color)
{
    StrokeStyle s;
    s.enabled = true;
    s.weight = weight;
    s.color = color;
    return s;
}

StrokeStyle StrokeStyle::solid(double weight, std::uint32_t rgb, double alpha)
{
    return solid(weight, rgbColor(rgb, alpha));
}

// Alpha is printed separately because HexRgb leaves it out. Caps, joints and miter limit are not
// shown.
QString StrokeStyle::describe() const
{
    if (!enabled)
        return QStringLiteral("none");
    return QStringLiteral("stroke w=%1 %2 a=%3")
        .arg(QString::number(weight, 'g', 6), color.name(QColor::HexRgb), QString::number(color.alphaF(), 'g', 3));
}

} // namespace tk
