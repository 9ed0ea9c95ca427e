/*
 * Shows one image, loaded from a source value or handed over directly, in the component's box.
 * Both setters store it in m_image and call imageChanged(), which asks for new measuring, layout
 * and painting. Measuring reports the image's logical size, and paintContent() fits the image to
 * the actual size by fill mode and scale mode. Those modes and smoothing affect painting alone, so
 * their setters leave the layout as it is.
 */
#include "tk/primitives/BitmapImage.h"

#include "rt/core/Class.h"
#include "tk/controls/ImageSource.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/graphics/Canvas.h"

namespace tk {

RT_DEFINE_CLASS(BitmapImage, "tk.primitives::BitmapImage", b)
{
    b.base<UIComponent>()
        .property("source", &BitmapImage::source, &BitmapImage::setSource)
        .property("fillMode", &BitmapImage::fillMode, &BitmapImage::setFillMode)
        .property("smooth", &BitmapImage::smooth, &BitmapImage::setSmooth)
        .property("scaleMode", &BitmapImage::scaleMode, &BitmapImage::setScaleMode)
        .property("toolTip", &BitmapImage::toolTip, &BitmapImage::setToolTip)
        .property("sourceWidth", &BitmapImage::sourceWidth)
        .property("sourceHeight", &BitmapImage::sourceHeight);
}

BitmapImage::BitmapImage() : m_fillMode(BitmapFill::SCALE)
{
    setMouseEnabled(false);
}

BitmapImage::~BitmapImage() = default;

void BitmapImage::setSource(const rt::Value& source)
{
    // An equal source returns here without loading again. Nothing is invalidated yet, because
    // imageChanged() does that once the new image is in place.
    if (!assign(m_source, source, Invalidation::None, Equality::Strict))
        return;
    m_image = ImageSource::load(source);
    imageChanged();
}

void BitmapImage::setImage(const QImage& image)
{
    m_image = image;
    imageChanged();
}

void BitmapImage::imageChanged()
{
    invalidateSize();
    invalidateDisplayList();
    invalidateParentSizeAndDisplayList();
    invalidatePaint();
}

void BitmapImage::setFillMode(const QString& mode)
{
    // Unknown text is stored as SCALE, so the painting code has just three modes to tell apart.
    const QString m = (mode == BitmapFill::CLIP || mode == BitmapFill::REPEAT) ? mode : BitmapFill::SCALE;
    assign(m_fillMode, m, Invalidation::Paint);
}

void BitmapImage::setSmooth(bool smooth)
{
    assign(m_smooth, smooth, Invalidation::Paint);
}

double BitmapImage::sourceWidth() const
{
    return ImageSource::logicalSize(m_image).width();
}

double BitmapImage::sourceHeight() const
{
    return ImageSource::logicalSize(m_image).height();
}

void BitmapImage::measure()
{
    setMeasuredWidth(sourceWidth());
    setMeasuredHeight(sourceHeight());
    // A minimum of zero lets a layout make the image smaller than its natural size.
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void BitmapImage::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    // The drawing depends on width and height, so a new size needs a new painting.
    invalidatePaint();
}

void BitmapImage::setScaleMode(const QString& mode)
{
    assign(m_scaleMode, mode, Invalidation::Paint);
}

void BitmapImage::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF box(0, 0, width(), height());
    const QSizeF natural = ImageSource::logicalSize(m_image);
    if (m_fillMode == BitmapFill::SCALE) {
        // Without letterboxing the image is stretched over the whole box. An empty natural size
        // has no proportions to keep and goes the same way.
        if (m_scaleMode != LETTERBOX || natural.isEmpty()) {
            canvas.drawImage(box, m_image, m_smooth);
            return;
        }
        // The largest size with the image's proportions that fits, centred: 200 x 100 in a 100 x
        // 100 box becomes 100 x 50 at (0, 25).
        const QSizeF fitted = natural.scaled(box.size(), Qt::KeepAspectRatio);
        const QPointF corner((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2);
        canvas.drawImage(QRectF(corner, fitted), m_image, m_smooth);
        return;
    }
    if (m_fillMode == BitmapFill::CLIP) {
        // The image keeps its natural size at the top left. Clipping is set up only when it is
        // larger than the box in some direction, and save() and restore() hang on the same flag to
        // stay paired.
        const bool fits = natural.width() <= box.width() && natural.height() <= box.height();
        if (!fits) {
            canvas.save();
            canvas.clipRect(box);
        }
        canvas.drawImage(QRectF(QPointF(0, 0), natural), m_image, m_smooth);
        if (!fits)
            canvas.restore();
        return;
    }
    // Only REPEAT gets this far: the box is filled with the image as a repeating bitmap fill.
    canvas.drawRect(box, CornerRadii(), FillStyle::bitmap(m_image, QTransform(), true, m_smooth), StrokeStyle::none());
}

} // namespace tk
