#pragma once

#include "tk/graphics/CornerRadii.h"

#include <QRectF>

#include <cstdint>

namespace tk {

class Canvas;

// A soft shadow under a rectangle: offset by `distance` along `angle`
// (degrees, 45 is down and to the right), in `color` at `alpha`, its edge
// fading out over `blur` units. The painter draws it below an object's own
// content (DisplayObject::setDropShadow); skins draw it under a shape.
struct DropShadow {
    double distance = 4;
    double angle = 45;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blur = 4;
    CornerRadii radii;

    // Draws the shadow of `rect` as layered rectangles, from the widest and
    // faintest to the one the size of `rect`; nothing at alpha 0.
    void paint(Canvas& canvas, const QRectF& rect) const;

    bool operator==(const DropShadow&) const = default;
};

} // namespace tk
