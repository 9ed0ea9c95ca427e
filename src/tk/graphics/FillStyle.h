#pragma once

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>

namespace tk {

// What a canvas fills a shape with, resolved for one shape: a colour, a
// linear gradient between two points of the shape's space, or a bitmap placed
// by a matrix (image pixels to the shape's space), tiled or not. The fill
// objects of the model (SolidColor, LinearGradient, BitmapFill) and
// Graphics' fills turn into this once the shape's bounds are known.
struct FillStyle {
    enum class Kind { None, Solid, LinearGradient, Bitmap };

    Kind kind = Kind::None;
    // Solid: the colour with its alpha.
    QColor color;
    // LinearGradient: from `start` (ratio 0) to `end` (ratio 1); padded beyond.
    QPointF start;
    QPointF end;
    QGradientStops stops;
    // Bitmap: the image, where its pixels land, whether it repeats beyond its
    // own rectangle, and whether scaling smooths it. `opacity` multiplies the
    // bitmap's own alpha.
    QImage image;
    QTransform matrix;
    bool repeat = false;
    bool smooth = false;
    double opacity = 1;

    static FillStyle none() { return {}; }
    static FillStyle solid(const QColor& color);
    // `rgb` as 0xRRGGBB, `alpha` 0..1.
    static FillStyle solid(std::uint32_t rgb, double alpha = 1);
    static FillStyle linearGradient(const QPointF& start, const QPointF& end, const QGradientStops& stops);
    static FillStyle bitmap(const QImage& image, const QTransform& matrix, bool repeat, bool smooth,
                            double opacity = 1);

    bool isNone() const { return kind == Kind::None; }
    // A readable one-line description for recorded drawing ("solid #ff0000 a=0.5").
    QString describe() const;
};

// An 0xRRGGBB colour with an alpha of 0..1 (clamped).
QColor rgbColor(std::uint32_t rgb, double alpha = 1);

} // namespace tk
