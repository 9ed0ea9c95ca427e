/*
 * Carries out canvas drawing with a QPainter. Beside the painter's own state it keeps two stacks:
 * m_clips holds the clip's bounding box in device space, which mayShow tests against, and m_levels
 * records how each save or pushTransform is to be undone. A pushed transform puts off the
 * painter's full save until a clip or opacity change needs it, so plain nesting stays cheap.
 * Shapes are filled first and stroked after, which puts the outline on top.
 */
#include "tk/graphics/PainterCanvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

namespace tk {

PainterCanvas::PainterCanvas(QPainter& painter, const QRectF& deviceClip, Smoothing smoothing)
    : m_painter(painter), m_smoothing(smoothing == Smoothing::On)
{
    // Without a bound nothing is culled.
    m_clips.push_back(deviceClip.isNull() ? QRectF(-1e9, -1e9, 2e9, 2e9) : deviceClip);
    m_painter.setRenderHint(QPainter::Antialiasing, m_smoothing);
    m_painter.setRenderHint(QPainter::TextAntialiasing, m_smoothing);
}

QImage PainterCanvas::createImage(const QSizeF& logicalSize, double scale, const QColor& background)
{
    // Sizes round up and are at least one pixel, so an empty size still gives a usable image: 10.2
    // by 0 at scale 2 becomes 21 by 1.
    const QSize pixels(qMax(1, qCeil(logicalSize.width() * scale)), qMax(1, qCeil(logicalSize.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, a painter on this image works in logical units rather than pixels.
    image.setDevicePixelRatio(scale);
    image.fill(background);
    return image;
}

void PainterCanvas::save()
{
    m_painter.save();
    // The copy lets clips narrow this level's box while the outer one waits unchanged for restore.
    m_clips.push_back(m_clips.back());
    m_levels.push_back({false, true, {}});
}

void PainterCanvas::restore()
{
    m_painter.restore();
    // The box from the constructor stays even after an unmatched restore, because clipping and
    // mayShow read the last element without a check.
    if (m_clips.size() > 1)
        m_clips.pop_back();
    if (!m_levels.empty())
        m_levels.pop_back();
}

void PainterCanvas::pushTransform(const QTransform& t)
{
    // Only the outer transform is remembered here; saveTransformLevel does the full save if it
    // turns out to be needed.
    m_levels.push_back({true, false, m_painter.worldTransform()});
    transform(t);
}

void PainterCanvas::popTransform()
{
    // A level opened by save, or no level at all, is left to restore.
    if (m_levels.empty() || !m_levels.back().transformOnly) {
        restore();
        return;
    }
    const Level level = m_levels.back();
    m_levels.pop_back();
    if (level.saved) {
        m_painter.restore();
        m_clips.pop_back();
    }
    // This is needed even after the painter's restore: the delayed save ran once the transform had
    // been pushed, so it brings back the inner transform.
    m_painter.setWorldTransform(level.outer);
}

void PainterCanvas::saveTransformLevel()
{
    // A level from save is already covered by the painter's state stack, and the saved flag keeps
    // a second clip in the same level from saving again, which popTransform would not undo.
    if (m_levels.empty() || !m_levels.back().transformOnly || m_levels.back().saved)
        return;
    m_painter.save();
    m_clips.push_back(m_clips.back());
    m_levels.back().saved = true;
}

void PainterCanvas::transform(const QTransform& t)
{
    if (!t.isIdentity())
        m_painter.setWorldTransform(t, true);
}

void PainterCanvas::clipRect(const QRectF& rect)
{
    saveTransformLevel();
    m_painter.setClipRect(rect, Qt::IntersectClip);
    // The box is tracked in device space so that it stays comparable when the transform changes.
    // Under a rotation mapRect gives the enclosing box, which can be larger than the real clip.
    m_clips.back() = m_clips.back().intersected(m_painter.worldTransform().mapRect(rect));
}

void PainterCanvas::clipPath(const QPainterPath& path)
{
    saveTransformLevel();
    m_painter.setClipPath(path, Qt::IntersectClip);
    m_clips.back() = m_clips.back().intersected(m_painter.worldTransform().mapRect(path.boundingRect()));
}

void PainterCanvas::multiplyOpacity(double alpha)
{
    saveTransformLevel();
    // Opacities multiply down the levels: 0.5 inside 0.5 draws at 0.25.
    m_painter.setOpacity(m_painter.opacity() * alpha);
}

bool PainterCanvas::mayShow(const QRectF& rect) const
{
    const QRectF device = m_painter.worldTransform().mapRect(rect);
    return device.intersects(m_clips.back()) || (rect.isEmpty() && m_clips.back().contains(device.topLeft()));
}

void PainterCanvas::applyPen(const StrokeStyle& s)
{
    QPen pen(m_colorTransform.apply(s.color));
    // Width 0 is Qt's cosmetic one-pixel pen: the hairline.
    pen.setWidthF(s.weight <= 0 ? 0 : s.weight);
    switch (s.caps) {
    case StrokeStyle::Caps::Round:
        pen.setCapStyle(Qt::RoundCap);
        break;
    case StrokeStyle::Caps::Square:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case StrokeStyle::Caps::None:
        pen.setCapStyle(Qt::FlatCap);
        break;
    }
    switch (s.joints) {
    case StrokeStyle::Joints::Round:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    case StrokeStyle::Joints::Miter:
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(s.miterLimit);
        break;
    case StrokeStyle::Joints::Bevel:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    }
    m_painter.setPen(pen);
    // QPainter fills rectangles and paths with its current brush, so without this an outline would
    // also paint its inside.
    m_painter.setBrush(Qt::NoBrush);
}

void PainterCanvas::fill(const QRectF& bounds, const QPainterPath* path, const FillStyle& style)
{
    FillStyle tinted;
    if (!m_colorTransform.isIdentity() && !style.isNone()) {
        tinted = style;
        tinted.color = m_colorTransform.apply(style.color);
        for (auto& stop : tinted.stops)
            stop.second = m_colorTransform.apply(stop.second);
        tinted.image = m_colorTransform.apply(style.image);
    }
    // When no colour change applies, tinted still has the kind None, and the caller's style is
    // used without copying it.
    const FillStyle& f = tinted.isNone() ? style : tinted;
    switch (f.kind) {
    case FillStyle::Kind::None:
        return;
    case FillStyle::Kind::Solid:
        if (path)
            m_painter.fillPath(*path, f.color);
        else
            m_painter.fillRect(bounds, f.color);
        return;
    case FillStyle::Kind::LinearGradient: {
        QLinearGradient gradient(f.start, f.end);
        gradient.setStops(f.stops);
        gradient.setSpread(QGradient::PadSpread);
        if (path)
            m_painter.fillPath(*path, gradient);
        else
            m_painter.fillRect(bounds, gradient);
        return;
    }
    case FillStyle::Kind::Bitmap: {
        if (f.image.isNull())
            return;
        // The opacity, hint, clip and transform set below belong to this bitmap alone; the restore
        // at the end takes them all back.
        m_painter.save();
        m_painter.setOpacity(m_painter.opacity() * f.opacity);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, f.smooth && m_smoothing);
        if (f.repeat) {
            QBrush brush(f.image);
            brush.setTransform(f.matrix);
            if (path)
                m_painter.fillPath(*path, brush);
            else
                m_painter.fillRect(bounds, brush);
        } else {
            if (path)
                m_painter.setClipPath(*path, Qt::IntersectClip);
            else
                m_painter.setClipRect(bounds, Qt::IntersectClip);
            // The clip above is given in the shape's space, so it has to be set before the matrix
            // is applied; afterwards it would be moved and scaled along with the image.
            m_painter.setWorldTransform(f.matrix, true);
            m_painter.drawImage(QPointF(0, 0), f.image);
        }
        m_painter.restore();
        return;
    }
    }
}

void PainterCanvas::stroke(const QPainterPath& path, const StrokeStyle& s)
{
    if (!s.enabled)
        return;
    applyPen(s);
    m_painter.drawPath(path);
}

void PainterCanvas::drawRect(const QRectF& rect, const CornerRadii& radii, const FillStyle& f, const StrokeStyle& s)
{
    // Square corners need no path, so the painter's plain rectangle calls are used.
    if (radii.isZero()) {
        fill(rect, nullptr, f);
        if (s.enabled) {
            applyPen(s);
            m_painter.drawRect(rect);
        }
        return;
    }
    const QPainterPath path = radii.path(rect);
    fill(rect, &path, f);
    stroke(path, s);
}

void PainterCanvas::drawEllipse(const QRectF& rect, const FillStyle& f, const StrokeStyle& s)
{
    QPainterPath path;
    path.addEllipse(rect);
    fill(rect, &path, f);
    stroke(path, s);
}

void PainterCanvas::drawLine(const QPointF& from, const QPointF& to, const StrokeStyle& s)
{
    if (!s.enabled)
        return;
    applyPen(s);
    m_painter.drawLine(from, to);
}

void PainterCanvas::drawPath(const QPainterPath& path, const FillStyle& f, const StrokeStyle& s)
{
    fill(path.boundingRect(), &path, f);
    stroke(path, s);
}

void PainterCanvas::drawImage(const QRectF& target, const QImage& image, bool smooth)
{
    if (image.isNull() || target.isEmpty())
        return;
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth && m_smoothing);
    m_painter.drawImage(target, m_colorTransform.apply(image));
}

void PainterCanvas::drawText(const QPointF& topLeft, const QStaticText& text, const QFont& font, const QColor& color)
{
    m_painter.setFont(font);
    m_painter.setPen(m_colorTransform.apply(color));
    m_painter.drawStaticText(topLeft, text);
}

void PainterCanvas::drawDocument(const QPointF& topLeft, QTextDocument& document)
{
    // The saved state keeps the shift, and what the document does to the pen or font, from
    // reaching later drawing.
    m_painter.save();
    m_painter.translate(topLeft);
    document.drawContents(&m_painter);
    m_painter.restore();
}

} // namespace tk
