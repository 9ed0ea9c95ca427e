#pragma once

#include "tk/graphics/Canvas.h"

#include <QStringList>

#include <vector>

namespace tk {

// A canvas that remembers what it was asked to draw, with the transform,
// opacity and clip in force at each call, so that tests can assert drawing
// without looking at pixels.
class RecordingCanvas final : public Canvas {
public:
    struct Command {
        enum class Op { Rect, Ellipse, Line, Path, Image, Text };

        Op op = Op::Rect;
        // Rect, Ellipse, Image (target): the rectangle in local coordinates.
        QRectF rect;
        CornerRadii radii;
        // Line: the end points; Text: `from` is the top-left corner.
        QPointF from;
        QPointF to;
        QPainterPath path;
        FillStyle fill;
        StrokeStyle stroke;
        QSize imageSize;
        bool smooth = false;
        QString text;
        QFont font;
        QColor color;

        // Local coordinates to canvas coordinates.
        QTransform transform;
        double opacity = 1;
        // The clip in canvas coordinates; null when nothing clips.
        QRectF clip;

        // The command's rectangle (or the line's / path's / text's box) in canvas coordinates.
        QRectF canvasBounds() const;
        // One line: "rect 0,0 100x40 fill=solid #ff0000 a=1 stroke=none", with
        // " alpha=0.5", " at=10,20" (or " m=[...]") and " clip=..." appended
        // when they are not the defaults.
        QString toString() const;
    };

    void save() override;
    void restore() override;
    void transform(const QTransform& t) override;
    void clipRect(const QRectF& rect) override;
    void multiplyOpacity(double alpha) override;

    void drawRect(const QRectF& rect, const CornerRadii& radii, const FillStyle& fill,
                  const StrokeStyle& stroke) override;
    void drawEllipse(const QRectF& rect, const FillStyle& fill, const StrokeStyle& stroke) override;
    void drawLine(const QPointF& from, const QPointF& to, const StrokeStyle& stroke) override;
    void drawPath(const QPainterPath& path, const FillStyle& fill, const StrokeStyle& stroke) override;
    void drawImage(const QRectF& target, const QImage& image, bool smooth) override;
    void drawText(const QPointF& topLeft, const QStaticText& text, const QFont& font, const QColor& color) override;

    bool mayShow(const QRectF& rect) const override;

    const std::vector<Command>& commands() const { return m_commands; }
    // toString() of every command, in order.
    QStringList lines() const;
    // Save levels not yet restored (0 when balanced).
    int saveDepth() const { return static_cast<int>(m_states.size()) - 1; }
    void clear();

    // "M 0 0 L 8 8 C 1 2 3 4 5 6 Z"-style text of a path (numbers rounded to 3 decimals).
    static QString pathText(const QPainterPath& path);

private:
    struct State {
        QTransform transform;
        double opacity = 1;
        QRectF clip;
    };
    Command& record(Command::Op op);

    std::vector<State> m_states{State{}};
    std::vector<Command> m_commands;
};

} // namespace tk
