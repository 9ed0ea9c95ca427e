#pragma once

#include <QColor>
#include <QImage>

namespace tk {

// A change of colour applied to everything a display object and its
// children draw: each channel becomes channel * multiplier + offset (offsets
// in 0..255 steps, results clamped), the alpha alpha * alphaMultiplier. An
// object's transform is concatenated with its ancestors' before anything is
// clamped, so a child can undo what its parent does.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    // Offsets alone: the tint of a chrome colour against the neutral grey.
    static ColorTransform offsets(double red, double green, double blue);

    bool isIdentity() const { return *this == ColorTransform(); }
    // `inner` first, then this one.
    ColorTransform concat(const ColorTransform& inner) const;
    QColor apply(const QColor& color) const;
    // A transformed copy of the picture, kept for the next paint of the same
    // picture under the same transform.
    QImage apply(const QImage& image) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace tk
