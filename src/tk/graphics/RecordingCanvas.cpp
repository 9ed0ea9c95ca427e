/*
 * Stores each drawing call as a Command instead of painting it. A stack of states holds the
 * transform, opacity and clip; save() and restore() push and pop it, and the other state calls
 * change its top entry. record() copies that entry into a new Command, and the draw methods then
 * add their own arguments in local coordinates. Later state changes therefore leave earlier
 * commands as they were, and lines() can turn them into text at any time.
 */
#include "tk/graphics/RecordingCanvas.h"

#include <QFontMetricsF>

#include <cmath>

namespace tk {

namespace {
QString num(double v)
{
    // Round away float noise so that lines compare as written.
    const double rounded = std::round(v * 1000) / 1000;
    // A small negative such as -0.0001 rounds to -0, which would print with its sign; the test
    // turns it into plain 0.
    return QString::number(rounded == 0 ? 0 : rounded, 'g', 10);
}
QString pointText(const QPointF& p)
{
    return num(p.x()) + u',' + num(p.y());
}
QString rectText(const QRectF& r)
{
    return pointText(r.topLeft()) + u' ' + num(r.width()) + u'x' + num(r.height());
}
QString sizeText(const QSizeF& s)
{
    return num(s.width()) + u'/' + num(s.height());
}
// One width/height pair when the corners agree, otherwise four pairs clockwise from the top left.
QString radiiText(const CornerRadii& r)
{
    if (r.isUniform())
        return QStringLiteral(" r=") + sizeText(r.topLeft);
    return QStringLiteral(" r=") + sizeText(r.topLeft) + u',' + sizeText(r.topRight) + u',' + sizeText(r.bottomRight) +
           u',' + sizeText(r.bottomLeft);
}
} // namespace

// A rotated or sheared shape gives the upright box around it, which is larger than the shape.
// Stroke width is not counted.
QRectF RecordingCanvas::Command::canvasBounds() const
{
    switch (op) {
    case Op::Rect:
    case Op::Ellipse:
    case Op::Image:
        return transform.mapRect(rect);
    case Op::Line:
        // Normalized because a line may run leftwards or upwards, which would give the rectangle a
        // negative size.
        return transform.mapRect(QRectF(from, to).normalized());
    case Op::Path:
        return transform.mapRect(path.boundingRect());
    case Op::Text:
        return transform.mapRect(QRectF(from, rect.size()));
    }
    return {};
}

// Starts with the parts that belong to the operation, then appends opacity, transform and clip
// only where they differ from the defaults, so simple drawing gives short lines.
QString RecordingCanvas::Command::toString() const
{
    QString s;
    const QString fillAndStroke =
        QStringLiteral(" fill=") + fill.describe() + QStringLiteral(" stroke=") + stroke.describe();
    switch (op) {
    case Op::Rect:
        s = QStringLiteral("rect ") + rectText(rect) + (radii.isZero() ? QString() : radiiText(radii)) + fillAndStroke;
        break;
    case Op::Ellipse:
        s = QStringLiteral("ellipse ") + rectText(rect) + fillAndStroke;
        break;
    case Op::Line:
        s = QStringLiteral("line ") + pointText(from) + QStringLiteral(" -> ") + pointText(to) +
            QStringLiteral(" stroke=") + stroke.describe();
        break;
    case Op::Path:
        s = QStringLiteral("path ") + pathText(path) + fillAndStroke;
        break;
    case Op::Image:
        s = QStringLiteral("image ") + rectText(rect) +
            QStringLiteral(" src=%1x%2 smooth=%3").arg(imageSize.width()).arg(imageSize.height()).arg(smooth ? 1 : 0);
        break;
    case Op::Text:
        s = QStringLiteral("text ") + pointText(from) + QStringLiteral(" \"") + text + QStringLiteral("\" font=") +
            font.family() + QStringLiteral(" px=") + QString::number(font.pixelSize()) +
            (font.bold() ? QStringLiteral(" bold") : QString()) + QStringLiteral(" color=") +
            color.name(QColor::HexRgb) + QStringLiteral(" a=") + num(color.alphaF());
        break;
    }
    if (opacity != 1)
        s += QStringLiteral(" alpha=") + num(opacity);
    // A pure move prints as an offset; scaling, rotation or shear needs all six matrix numbers.
    if (transform.type() == QTransform::TxTranslate)
        s += QStringLiteral(" at=") + pointText(QPointF(transform.dx(), transform.dy()));
    else if (!transform.isIdentity())
        s += QStringLiteral(" m=[%1 %2 %3 %4 %5 %6]")
                 .arg(num(transform.m11()), num(transform.m12()), num(transform.m21()), num(transform.m22()),
                      num(transform.dx()), num(transform.dy()));
    if (!clip.isNull())
        s += QStringLiteral(" clip=") + rectText(clip);
    return s;
}

// Only M, L and C appear. Qt keeps a quadratic curve as a cubic one, and a close as a line back to
// the start when the path is not already there.
QString RecordingCanvas::pathText(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M") << num(e.x) << num(e.y);
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") << num(e.x) << num(e.y);
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C") << num(e.x) << num(e.y);
            break;
        // Qt stores a cubic as one CurveToElement followed by two data elements, so these bare
        // pairs complete the "C" written before them.
        case QPainterPath::CurveToDataElement:
            parts << num(e.x) << num(e.y);
            break;
        }
    }
    return parts.join(u' ');
}

void RecordingCanvas::save()
{
    m_states.push_back(m_states.back());
}

// The bottom state is never popped, so a surplus restore() does nothing and m_states.back() stays
// valid.
void RecordingCanvas::restore()
{
    if (m_states.size() > 1)
        m_states.pop_back();
}

void RecordingCanvas::transform(const QTransform& t)
{
    // Qt applies the left factor first, so the new transform acts inside the old one: after a move
    // by 10,20, scaling by 2 takes local 1,1 to 2,2 and then to 12,22.
    m_states.back().transform = t * m_states.back().transform;
}

// Clips are kept as upright boxes in canvas coordinates; under a rotation the stored box is larger
// than the rectangle asked for.
void RecordingCanvas::clipRect(const QRectF& rect)
{
    State& s = m_states.back();
    const QRectF mapped = s.transform.mapRect(rect);
    // Disjoint rectangles intersect to a null one, which would read as no clip at all. The sliver
    // set below has zero width but some height, so it is not null, yet nothing intersects it.
    s.clip = s.clip.isNull() ? mapped : s.clip.intersected(mapped);
    // An empty intersection must still clip everything away.
    if (s.clip.isNull())
        s.clip = QRectF(mapped.topLeft(), QSizeF(0, 0.000001));
}

// Nested levels multiply: 0.5 inside 0.5 records 0.25, until restore() brings back the outer
// value.
void RecordingCanvas::multiplyOpacity(double alpha)
{
    m_states.back().opacity *= alpha;
}

// Without a clip the answer is yes. Boxes that merely share an edge with the clip do not count as
// showing.
bool RecordingCanvas::mayShow(const QRectF& rect) const
{
    const State& s = m_states.back();
    return s.clip.isNull() || s.transform.mapRect(rect).intersects(s.clip);
}

// The reference is good only until the next record(), as the vector may move its elements when it
// grows. Fields an operation does not set keep their defaults.
RecordingCanvas::Command& RecordingCanvas::record(Command::Op op)
{
    Command& c = m_commands.emplace_back();
    c.op = op;
    c.transform = m_states.back().transform;
    c.opacity = m_states.back().opacity;
    c.clip = m_states.back().clip;
    return c;
}

void RecordingCanvas::drawRect(const QRectF& rect, const CornerRadii& radii, const FillStyle& fill,
                               const StrokeStyle& stroke)
{
    Command& c = record(Command::Op::Rect);
    c.rect = rect;
    c.radii = radii;
    c.fill = fill;
    c.stroke = stroke;
}

void RecordingCanvas::drawEllipse(const QRectF& rect, const FillStyle& fill, const StrokeStyle& stroke)
{
    Command& c = record(Command::Op::Ellipse);
    c.rect = rect;
    c.fill = fill;
    c.stroke = stroke;
}

void RecordingCanvas::drawLine(const QPointF& from, const QPointF& to, const StrokeStyle& stroke)
{
    Command& c = record(Command::Op::Line);
    c.from = from;
    c.to = to;
    c.stroke = stroke;
}

void RecordingCanvas::drawPath(const QPainterPath& path, const FillStyle& fill, const StrokeStyle& stroke)
{
    Command& c = record(Command::Op::Path);
    c.path = path;
    c.fill = fill;
    c.stroke = stroke;
}

void RecordingCanvas::drawImage(const QRectF& target, const QImage& image, bool smooth)
{
    Command& c = record(Command::Op::Image);
    c.rect = target;
    // Only the size is kept, so images of equal size but different pixels record alike.
    c.imageSize = image.size();
    c.smooth = smooth;
}

void RecordingCanvas::drawText(const QPointF& topLeft, const QStaticText& text, const QFont& font, const QColor& color)
{
    Command& c = record(Command::Op::Text);
    c.from = topLeft;
    c.text = text.text();
    const QFontMetricsF metrics(font);
    // Measured as a single line with the given font, so the box depends on the fonts available;
    // canvasBounds() takes its size from here.
    c.rect = QRectF(topLeft, QSizeF(metrics.horizontalAdvance(c.text), metrics.height()));
    c.font = font;
    c.color = color;
}

QStringList RecordingCanvas::lines() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_commands.size()));
    for (const Command& c : m_commands)
        out << c.toString();
    return out;
}

// Also drops any open save levels, leaving one default state.
void RecordingCanvas::clear()
{
    m_commands.clear();
    m_states.assign(1, State{});
}

} // namespace tk
