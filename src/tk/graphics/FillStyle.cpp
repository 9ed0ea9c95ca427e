/*
 * Builds the fill values that a canvas paints with and prints them as one line of text. Each
 * factory starts from a default FillStyle, sets the kind and fills in the fields that go with it,
 * so the others keep their defaults. Colours given as numbers pass through rgbColor, which brings
 * the alpha into range before Qt sees it.
 */
#include "tk/graphics/FillStyle.h"

#include <algorithm>
#include <cmath>

namespace tk {

QColor rgbColor(std::uint32_t rgb, double alpha)
{
    QColor c(static_cast<QRgb>(rgb & 0xFFFFFF));
    // NaN is tested first because std::clamp would hand it back unchanged. It counts as opaque,
    // while 1.5 becomes 1 and -0.2 becomes 0.
    c.setAlphaF(static_cast<float>(std::clamp(std::isnan(alpha) ? 1.0 : alpha, 0.0, 1.0)));
    return c;
}

FillStyle FillStyle::solid(const QColor& color)
{
    FillStyle f;
    f.kind = Kind::Solid;
    f.color = color;
    return f;
}

FillStyle FillStyle::solid(std::uint32_t rgb, double alpha)
{
    return solid(rgbColor(rgb, alpha));
}

FillStyle FillStyle::linearGradient(const QPointF& start, const QPointF& end, const QGradientStops& stops)
{
    FillStyle f;
    f.kind = Kind::LinearGradient;
    f.start = start;
    f.end = end;
    f.stops = stops;
    return f;
}

FillStyle FillStyle::bitmap(const QImage& image, const QTransform& matrix, bool repeat, bool smooth, double opacity)
{
    FillStyle f;
    f.kind = Kind::Bitmap;
    f.image = image;
    f.matrix = matrix;
    f.repeat = repeat;
    f.smooth = smooth;
    f.opacity = opacity;
    return f;
}

namespace {
QString colorText(const QColor& c)
{
    // The HexRgb form leaves the alpha out, so it is appended with three significant digits.
    return c.name(QColor::HexRgb) + QStringLiteral(" a=") + QString::number(c.alphaF(), 'g', 3);
}
QString num(double v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

QString FillStyle::describe() const
{
    switch (kind) {
    case Kind::None:
        return QStringLiteral("none");
    case Kind::Solid:
        return QStringLiteral("solid ") + colorText(color);
    case Kind::LinearGradient: {
        QString s =
            QStringLiteral("linear (%1,%2)-(%3,%4)").arg(num(start.x()), num(start.y()), num(end.x()), num(end.y()));
        for (const auto& stop : stops)
            s += QStringLiteral(" %1:%2").arg(num(stop.first), colorText(stop.second));
        return s;
    }
    case Kind::Bitmap:
        // Each arg call fills the lowest-numbered places still open, so the calls have to follow
        // the order of the markers.
        return QStringLiteral("bitmap %1x%2 m=[%3 %4 %5 %6 %7 %8] repeat=%9 smooth=%10 a=%11")
            .arg(image.width())
            .arg(image.height())
            .arg(num(matrix.m11()), num(matrix.m12()), num(matrix.m21()), num(matrix.m22()), num(matrix.dx()),
                 num(matrix.dy()))
            .arg(repeat ? 1 : 0)
            .arg(smooth ? 1 : 0)
            .arg(num(opacity));
    }
    return {};
}

} // namespace tk
