#pragma once

#include "tk/graphics/ColorTransform.h"
#include "tk/graphics/CornerRadii.h"
#include "tk/graphics/FillStyle.h"
#include "tk/graphics/StrokeStyle.h"

#include <QFont>
#include <QPainterPath>
#include <QStaticText>
#include <QTransform>

class QTextDocument;

namespace tk {

// The one drawing interface of the toolkit: what display objects, graphic
// primitives and text draw through. It is small on purpose so that it can be
// recorded (RecordingCanvas, for tests) as well as painted (PainterCanvas).
//
// State (transform, clip, opacity) nests with save()/restore(). Coordinates
// are those of the object being drawn; the transform maps them to the
// canvas. Shapes are filled first, then stroked centred on their outline.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    // A level that is mostly a transform (one per object drawn): as save()
    // then transform(t), and popTransform() as restore(). A canvas may keep
    // only the transform and save the rest when a clip or an opacity is set
    // inside the level.
    virtual void pushTransform(const QTransform& t)
    {
        save();
        transform(t);
    }
    virtual void popTransform() { restore(); }

    // Maps what follows through `t` first, then through the current transform
    // (an object's local-to-parent transform, while drawing its parent's space).
    virtual void transform(const QTransform& t) = 0;
    void translate(double dx, double dy) { transform(QTransform::fromTranslate(dx, dy)); }
    // Intersects the clip with a rectangle of the current space.
    virtual void clipRect(const QRectF& rect) = 0;
    // Intersects the clip with a shape of the current space. A canvas that
    // clips to rectangles only takes the shape's bounds.
    virtual void clipPath(const QPainterPath& path) { clipRect(path.boundingRect()); }
    // Multiplies the opacity of everything drawn until the matching restore().
    virtual void multiplyOpacity(double alpha) = 0;
    // The colour transform of fills, strokes, text and pictures drawn from now
    // on (the painter sets each object's, concatenated with its ancestors',
    // and puts the outer one back after the object).
    const ColorTransform& colorTransform() const { return m_colorTransform; }
    virtual void setColorTransform(const ColorTransform& transform) { m_colorTransform = transform; }

    virtual void drawRect(const QRectF& rect, const CornerRadii& radii, const FillStyle& fill,
                          const StrokeStyle& stroke) = 0;
    virtual void drawEllipse(const QRectF& rect, const FillStyle& fill, const StrokeStyle& stroke) = 0;
    virtual void drawLine(const QPointF& from, const QPointF& to, const StrokeStyle& stroke) = 0;
    // Open subpaths are closed for the fill only.
    virtual void drawPath(const QPainterPath& path, const FillStyle& fill, const StrokeStyle& stroke) = 0;
    // The whole image scaled into `target`; unsmoothed scaling picks nearest pixels.
    virtual void drawImage(const QRectF& target, const QImage& image, bool smooth) = 0;
    // One line of laid-out text with its top-left corner at `topLeft`.
    virtual void drawText(const QPointF& topLeft, const QStaticText& text, const QFont& font, const QColor& color) = 0;
    // A laid-out rich-text document with its top-left corner at `topLeft`.
    // Here: painted into an image at twice the resolution and drawn as one.
    virtual void drawDocument(const QPointF& topLeft, QTextDocument& document);

    // False when nothing drawn inside this rectangle of the current space can
    // show (outside the clip): painters skip whole subtrees with it.
    virtual bool mayShow(const QRectF& /*rect*/) const { return true; }

protected:
    ColorTransform m_colorTransform;
};

} // namespace tk
