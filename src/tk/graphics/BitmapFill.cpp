/*
 * Turns a picture and its layout settings into the FillStyle used for painting a shape. The
 * picture comes either from a source, loaded at once, or ready decoded; both ways replace the same
 * image and announce a change of "source". The placement is worked out anew from the bounds on
 * each fillStyle() call.
 */
#include "tk/graphics/BitmapFill.h"

#include "rt/core/Class.h"
#include "tk/controls/ImageSource.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(BitmapFill, "tk.graphics::BitmapFill", b)
{
    b.base<GraphicStyle>()
        .implements<IFill>()
        .property("source", &BitmapFill::source, &BitmapFill::setSource)
        .property("fillMode", &BitmapFill::fillMode, &BitmapFill::setFillMode)
        .property("smooth", &BitmapFill::smooth, &BitmapFill::setSmooth)
        .property("alpha", &BitmapFill::alpha, &BitmapFill::setAlpha);
}

BitmapFill::BitmapFill() = default;

BitmapFill::~BitmapFill() = default;

void BitmapFill::setSource(const rt::Value& source)
{
    const rt::Value old = m_source;
    m_source = source;
    // Loaded before the notification, so listeners that ask for the fill already get the new
    // picture.
    m_image = ImageSource::load(source);
    notifyChange(QStringLiteral("source"), old, source);
}

void BitmapFill::setImage(const QImage& image)
{
    m_image = image;
    notifyChange(QStringLiteral("source"), rt::Value(), rt::Value());
}

void BitmapFill::setFillMode(const QString& mode)
{
    // Any unknown mode, an empty one included, becomes "scale".
    const QString m = (mode == CLIP || mode == REPEAT) ? mode : SCALE;
    update(m_fillMode, m, QStringLiteral("fillMode"));
}

FillStyle BitmapFill::fillStyle(const QRectF& bounds) const
{
    if (m_image.isNull())
        return FillStyle::none();
    const QSizeF natural = ImageSource::logicalSize(m_image);
    QTransform matrix = QTransform::fromTranslate(bounds.x(), bounds.y());
    // QTransform applies the scale before the earlier translation. A 50 by 20 picture in 100 by
    // 100 bounds at (10, 10) is scaled by 2 and 5, so its far corner lands at (110, 110).
    if (m_fillMode == SCALE && natural.width() > 0 && natural.height() > 0)
        matrix.scale(bounds.width() / natural.width(), bounds.height() / natural.height());
    // NaN, as an unset number, paints opaque.
    const double alpha = std::isnan(m_alpha) ? 1.0 : m_alpha;
    return FillStyle::bitmap(m_image, matrix, m_fillMode == REPEAT, m_smooth, alpha);
}

} // namespace tk
