#pragma once

#include "tk/graphics/Canvas.h"

#include <QImage>

#include <vector>

class QPainter;

namespace tk {

// The canvas that really paints: through a QPainter, into a window or an
// image. Everything is antialiased and images are smoothed when asked,
// unless the canvas is made without smoothing: then shapes, text and
// pictures land on whole pixels as they are (a snapshot read back pixel by
// pixel).
class PainterCanvas final : public Canvas {
public:
    enum class Smoothing { On, Off };

    // Paints through `painter`, which must outlive the canvas. `deviceClip`
    // (in the painter's logical device coordinates, before any world
    // transform) bounds what may show, for culling; null culls nothing.
    explicit PainterCanvas(QPainter& painter, const QRectF& deviceClip = QRectF(), Smoothing smoothing = Smoothing::On);

    // An image to paint `logicalSize` at `scale` device pixels per unit:
    // premultiplied ARGB32, its device pixel ratio set to `scale`, so that a
    // painter on it draws in logical units.
    static QImage createImage(const QSizeF& logicalSize, double scale, const QColor& background = Qt::transparent);

    void save() override;
    void restore() override;
    void pushTransform(const QTransform& t) override;
    void popTransform() override;
    void transform(const QTransform& t) override;
    void clipRect(const QRectF& rect) override;
    void clipPath(const QPainterPath& path) override;
    void multiplyOpacity(double alpha) override;

    void drawRect(const QRectF& rect, const CornerRadii& radii, const FillStyle& fill,
                  const StrokeStyle& stroke) override;
    void drawEllipse(const QRectF& rect, const FillStyle& fill, const StrokeStyle& stroke) override;
    void drawLine(const QPointF& from, const QPointF& to, const StrokeStyle& stroke) override;
    void drawPath(const QPainterPath& path, const FillStyle& fill, const StrokeStyle& stroke) override;
    void drawImage(const QRectF& target, const QImage& image, bool smooth) override;
    void drawText(const QPointF& topLeft, const QStaticText& text, const QFont& font, const QColor& color) override;
    void drawDocument(const QPointF& topLeft, QTextDocument& document) override;

    bool mayShow(const QRectF& rect) const override;

private:
    // Fills a shape given as a rectangle (fast paths) or a path.
    void fill(const QRectF& bounds, const QPainterPath* path, const FillStyle& fill);
    void stroke(const QPainterPath& path, const StrokeStyle& stroke);
    void applyPen(const StrokeStyle& stroke);
    // Before the clip or opacity changes: a transform level saves the painter now.
    void saveTransformLevel();

    QPainter& m_painter;
    bool m_smoothing;
    // Device-space bounds of the clip, one entry per save level.
    std::vector<QRectF> m_clips;
    // The levels open now, innermost last: a full save, or a transform
    // level with the transform to go back to (and whether it saved since).
    struct Level {
        bool transformOnly;
        bool saved;
        QTransform outer;
    };
    std::vector<Level> m_levels;
};

} // namespace tk
