#include "tk/graphics/DropShadow.h"

#include "tk/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tk {

void DropShadow::paint(Canvas& canvas, const QRectF& rect) const
{
    if (alpha <= 0 || rect.isEmpty())
        return;
    const double radians = angle * std::numbers::pi / 180;
    const QRectF shadow = rect.translated(distance * std::cos(radians), distance * std::sin(radians));
    // One layer per unit of blur: each adds a share of the alpha, so the
    // middle reaches `alpha` and the edge fades over `blur` units.
    const int layers = std::max(1, static_cast<int>(std::ceil(blur)));
    const double share = 1 - std::pow(1 - std::min(alpha, 1.0), 1.0 / layers);
    for (int i = layers - 1; i >= 0; --i) {
        const double grow = blur * (i + 0.5) / layers - blur / 2;
        const QRectF layer = shadow.adjusted(-grow, -grow, grow, grow);
        if (layer.isEmpty())
            continue;
        canvas.drawRect(layer, radii.shrunk(-grow), FillStyle::solid(color, share), StrokeStyle::none());
    }
}

} // namespace tk
