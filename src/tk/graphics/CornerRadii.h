#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

namespace tk {

// The four corner radii of a rectangle, each with its own horizontal and
// vertical radius (elliptic corners). All zero is a plain rectangle.
struct CornerRadii {
    QSizeF topLeft{0, 0};
    QSizeF topRight{0, 0};
    QSizeF bottomRight{0, 0};
    QSizeF bottomLeft{0, 0};

    static CornerRadii uniform(double radiusX, double radiusY) { return uniform(QSizeF(radiusX, radiusY)); }
    static CornerRadii uniform(const QSizeF& r) { return {r, r, r, r}; }

    bool isZero() const;
    bool isUniform() const { return topLeft == topRight && topLeft == bottomRight && topLeft == bottomLeft; }
    // Each radius shrunk by `amount` (not below 0): the radii of an inset outline.
    CornerRadii shrunk(double amount) const;
    // Radii scaled down so that adjacent corners never overlap within `rect`.
    CornerRadii fittedTo(const QRectF& rect) const;
    // The outline of `rect` with these corners (fitted to it).
    QPainterPath path(const QRectF& rect) const;

    bool operator==(const CornerRadii&) const = default;
};

} // namespace tk
