#pragma once

#include "tk/graphics/CornerRadii.h"
#include "tk/graphics/FillStyle.h"
#include "tk/graphics/StrokeStyle.h"

#include <QPainterPath>
#include <QRectF>

#include <cmath>
#include <limits>
#include <vector>

namespace tk {

class Canvas;
class DisplayObject;

// The retained vector surface of a display object: drawing calls are kept
// and replayed into a Canvas each time the object is painted.
//
// As on the platform: a fill runs from beginFill to endFill (or to the next
// beginFill, or clear); every shape and line drawn meanwhile joins one fill
// area with even-odd winding, so a shape drawn inside another within the same
// fill cuts a hole. Lines follow the line style in force when they are
// drawn, are centred on the outline and lie above the fill they belong to.
// A thickness of 0 is a hairline; NaN (the default) draws no lines.
class Graphics {
public:
    static constexpr double NO_LINE = std::numeric_limits<double>::quiet_NaN();

    // `owner` is asked to repaint after each change (may be null).
    explicit Graphics(DisplayObject* owner = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    // Colours are 0xRRGGBB; alpha 0..1.
    void lineStyle(double thickness = NO_LINE, std::uint32_t color = 0, double alpha = 1);
    void beginFill(std::uint32_t color, double alpha = 1);
    // Fills with a bitmap whose pixels `matrix` places in local space,
    // tiled when `repeat`, smoothed when scaled and `smooth`.
    void beginBitmapFill(const QImage& bitmap, const QTransform& matrix = QTransform(), bool repeat = true,
                         bool smooth = false);
    void endFill();

    void drawRect(double x, double y, double width, double height);
    // Corners are ellipses of ellipseWidth x ellipseHeight (ellipseHeight NaN: the same as the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point to the anchor point.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);

    // Replays the drawing into the canvas (an open fill is painted as if ended).
    void paint(Canvas& canvas) const;
    // The local area covered, strokes included; null when nothing is drawn.
    QRectF bounds() const;
    bool isEmpty() const;

private:
    // One replayable drawing: a single rectangle or ellipse keeps its kind
    // (painted by the canvas' own shapes), everything else is a path.
    struct Shape {
        enum class Kind { Rect, Ellipse, Path };
        Kind kind = Kind::Path;
        QRectF rect;
        CornerRadii radii;
        QPainterPath path;
        FillStyle fill;
        StrokeStyle stroke;
    };
    // A shape drawn by one drawing call, waiting in the open fill.
    struct Primitive {
        Shape::Kind kind;
        QRectF rect;
        CornerRadii radii;
    };

    void addPrimitive(Shape::Kind kind, const QRectF& rect, const CornerRadii& radii = {});
    void startFill(const FillStyle& fill);
    // Ends the open fill: its area, then its lines, become shapes.
    void flushFill();
    // Ends the line being drawn with lineTo/curveTo.
    void flushLine();
    void changed();

    DisplayObject* m_owner;
    std::vector<Shape> m_shapes;

    StrokeStyle m_stroke;
    bool m_filling = false;
    FillStyle m_fill;
    QPainterPath m_fillPath;
    std::vector<Primitive> m_fillPrimitives;
    // Lines drawn while the fill is open, painted above it.
    std::vector<Shape> m_fillLines;

    QPointF m_pen;
    QPainterPath m_line;
    mutable QRectF m_bounds;
    mutable bool m_boundsValid = true;
};

} // namespace tk
