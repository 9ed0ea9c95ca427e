#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

namespace tk {

// How a canvas outlines a shape: centred on the outline, `weight` wide
// (0 is a hairline of one device pixel), in one colour, with round caps and
// joints unless told otherwise.
struct StrokeStyle {
    enum class Caps { Round, Square, None };
    enum class Joints { Round, Miter, Bevel };

    bool enabled = false;
    double weight = 1;
    QColor color;
    Caps caps = Caps::Round;
    Joints joints = Joints::Round;
    double miterLimit = 3;

    static StrokeStyle none() { return {}; }
    static StrokeStyle solid(double weight, const QColor& color);
    // `rgb` as 0xRRGGBB, `alpha` 0..1.
    static StrokeStyle solid(double weight, std::uint32_t rgb, double alpha = 1);

    bool isNone() const { return !enabled; }
    bool isHairline() const { return enabled && weight <= 0; }
    // Half the drawn width: how far the stroke reaches beyond the outline.
    double halfExtent() const { return enabled ? (weight <= 0 ? 0.5 : weight / 2) : 0; }
    // "stroke w=2 #cccccc a=1" (or "none").
    QString describe() const;
};

} // namespace tk
