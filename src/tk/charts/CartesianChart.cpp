/*
 * Lays out and draws the axes, labels and titles around a data area, and maps categories and
 * values to places in it. A change of data scans the visible series for their lowest and highest
 * value and fits the value axis to them. The ticks and labels are then placed with categoryBand()
 * and valuePosition(), the same mapping the series use, so both line up. One flag, fixed at
 * construction, swaps the two axes for bar charts.
 */
#include "tk/charts/CartesianChart.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"
#include "tk/text/Fonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(CartesianChart, "tk.charts::CartesianChart", b)
{
    b.base<ChartBase>()
        .property("categoryAxis", &CartesianChart::categoryAxis, &CartesianChart::setCategoryAxis)
        .property("valueAxis", &CartesianChart::valueAxis, &CartesianChart::setValueAxis)
        .property("horizontalAxisRenderer", &CartesianChart::horizontalAxisRenderer,
                  &CartesianChart::setHorizontalAxisRenderer)
        .property("verticalAxisRenderer", &CartesianChart::verticalAxisRenderer,
                  &CartesianChart::setVerticalAxisRenderer);
}

namespace {
constexpr std::uint32_t LABEL_COLOR = 0x555555;
constexpr double LEFT_ROOM = 52;
constexpr double BOTTOM_ROOM = 40;
constexpr double TOP_ROOM = 10;
// Added to TOP_ROOM just when the vertical axis has a title.
constexpr double TITLE_ROOM = 14;
constexpr double RIGHT_ROOM = 16;
// Used instead of LEFT_ROOM for bars, where category labels and not numbers stand left of the
// axis.
constexpr double BAR_LEFT_ROOM = 72;

QString numberText(double v)
{
    // Ten significant digits hide the residue of repeated adding: 0.30000000000000004 is shown as
    // 0.3.
    return QString::number(v, 'g', 10);
}

// The alignment says which part of the text sits on the anchor. A text 40 wide with AlignRight and
// its anchor at x = 100 starts at x = 60; without a matching flag the anchor is the left or top
// edge.
void drawLabel(Canvas& canvas, const QString& text, const QFont& font, const QPointF& anchor, Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    double x = anchor.x();
    double y = anchor.y();
    if (align & Qt::AlignHCenter)
        x -= size.width() / 2;
    else if (align & Qt::AlignRight)
        x -= size.width();
    if (align & Qt::AlignVCenter)
        y -= size.height() / 2;
    else if (align & Qt::AlignBottom)
        y -= size.height();
    QStaticText staticText(text);
    // Prepared with the font it is drawn with, since QStaticText computes its layout for a given
    // font and transform.
    staticText.prepare(QTransform(), font);
    canvas.drawText(QPointF(std::round(x), std::round(y)), staticText, font, rgbColor(LABEL_COLOR));
}
} // namespace

CartesianChart::CartesianChart(bool categoriesVertical)
    : m_categoriesVertical(categoriesVertical),
      m_categoryAxis(rt::make<CategoryAxis>()),
      m_valueAxis(rt::make<LinearAxis>()),
      m_horizontalRenderer(rt::make<AxisRenderer>()),
      m_verticalRenderer(rt::make<AxisRenderer>())
{
    // Both axes are heard under the same event name, so one handler serves them.
    m_categoryAxis->addEventListener(CategoryAxis::AXIS_CHANGE, rt::Listener(this, &CartesianChart::axisChanged));
    m_valueAxis->addEventListener(CategoryAxis::AXIS_CHANGE, rt::Listener(this, &CartesianChart::axisChanged));
}

CartesianChart::~CartesianChart() = default;

void CartesianChart::setCategoryAxis(const CategoryAxisPtr& axis)
{
    // Ignoring null keeps m_categoryAxis set at all times; dataArea() and paintContent() use it
    // without a check.
    if (!axis || axis == m_categoryAxis)
        return;
    // Without this the replaced axis would go on repainting the chart whenever it changed.
    m_categoryAxis->removeEventListener(CategoryAxis::AXIS_CHANGE, rt::Listener(this, &CartesianChart::axisChanged));
    m_categoryAxis = axis;
    m_categoryAxis->addEventListener(CategoryAxis::AXIS_CHANGE, rt::Listener(this, &CartesianChart::axisChanged));
    invalidatePaint();
}

void CartesianChart::setValueAxis(const LinearAxisPtr& axis)
{
    if (!axis || axis == m_valueAxis)
        return;
    m_valueAxis->removeEventListener(CategoryAxis::AXIS_CHANGE, rt::Listener(this, &CartesianChart::axisChanged));
    m_valueAxis = axis;
    m_valueAxis->addEventListener(CategoryAxis::AXIS_CHANGE, rt::Listener(this, &CartesianChart::axisChanged));
    // The new axis has not seen this chart's data yet, so its range is fitted before the next
    // paint. A new category axis needs no such step.
    dataChanged();
    invalidatePaint();
}

void CartesianChart::setHorizontalAxisRenderer(const AxisRendererPtr& renderer)
{
    // Null becomes a renderer without strokes, because paintContent() dereferences both renderers.
    // The axis then keeps its labels but loses its lines.
    m_horizontalRenderer = renderer ? renderer : rt::make<AxisRenderer>();
    invalidatePaint();
}

void CartesianChart::setVerticalAxisRenderer(const AxisRendererPtr& renderer)
{
    m_verticalRenderer = renderer ? renderer : rt::make<AxisRenderer>();
    invalidatePaint();
}

QStringList CartesianChart::appearanceProperties() const
{
    return ChartBase::appearanceProperties();
}

QRectF CartesianChart::dataArea() const
{
    const double left = m_categoriesVertical ? BAR_LEFT_ROOM : LEFT_ROOM;
    // The vertical axis' title stands above the data area.
    const QString verticalTitle = m_categoriesVertical ? m_categoryAxis->title() : m_valueAxis->title();
    const double top = TOP_ROOM + (verticalTitle.isEmpty() ? 0 : TITLE_ROOM);
    // A column chart of 300 by 200 without a value title gets an area at (52, 10) of 232 by 150;
    // with a title it starts at y = 24 and is 136 high. A chart smaller than its margins gets a
    // size of zero, not a negative one.
    return QRectF(left, top, std::max(0.0, width() - left - RIGHT_ROOM), std::max(0.0, height() - top - BOTTOM_ROOM));
}

int CartesianChart::categoryCount() const
{
    return dataProvider() ? dataProvider()->length() : 0;
}

// The band is relative to the data area's corner, not the chart's. With 4 items in an area 232
// wide, index 1 gives x = 58 and a width of 58.
QRectF CartesianChart::categoryBand(int index) const
{
    const QRectF area = dataArea();
    // At least one, so that a chart without items does not divide by zero; index 0 then covers the
    // whole area.
    const int n = std::max(1, categoryCount());
    if (m_categoriesVertical) {
        const double h = area.height() / n;
        return QRectF(0, index * h, area.width(), h);
    }
    const double w = area.width() / n;
    return QRectF(index * w, 0, w, area.height());
}

double CartesianChart::valuePosition(double value) const
{
    const QRectF area = dataArea();
    const double span = m_valueAxis->maximum() - m_valueAxis->minimum();
    // The value as a fraction of the axis range. For a range of 0 to 100, the value 25 gives 0.25;
    // an empty range gives 0, the minimum's end. Values outside the range are not clamped and land
    // outside the area.
    const double f = span > 0 ? (value - m_valueAxis->minimum()) / span : 0;
    // y grows downwards, so the fraction is turned round for vertical values: 0.25 of an area 150
    // high lies at y = 112.5.
    return m_categoriesVertical ? f * area.width() : area.height() * (1 - f);
}

// Hidden series take no place, so the others close up: of three column series with the second
// hidden, the third gets {1, 2}. A series that is not found gets place 0, and the number is at
// least 1 so that a band can be divided by it.
std::pair<int, int> CartesianChart::clusterOf(const Series* series) const
{
    int place = 0;
    int count = 0;
    for (const SeriesPtr& s : this->series()) {
        if (!s->clustered() || !s->visible())
            continue;
        if (s.get() == series)
            place = count;
        ++count;
    }
    return {place, std::max(1, count)};
}

void CartesianChart::dataChanged()
{
    // NaN means that no value has been seen yet. The first real value becomes both the low and the
    // high, and items without a value are skipped.
    double low = std::nan("");
    double high = std::nan("");
    for (const SeriesPtr& s : series()) {
        if (!s->visible())
            continue;
        for (int i = 0; i < s->itemCount(); ++i) {
            const double v = s->valueAt(i);
            if (std::isnan(v))
                continue;
            low = std::isnan(low) ? v : std::min(low, v);
            high = std::isnan(high) ? v : std::max(high, v);
        }
    }
    // With no visible values at all, fit() receives NaN for both ends.
    m_valueAxis->fit(low, high);
}

QString CartesianChart::categoryLabel(int index) const
{
    // Needs a data provider and an index below categoryCount(). paintContent() keeps to this, as
    // its count is 0 without a provider.
    const rt::Value v = Series::fieldOf(dataProvider()->getItemAt(index), m_categoryAxis->categoryField());
    return v.isNullish() ? QString() : v.toString();
}

void CartesianChart::paintContent(Canvas& canvas)
{
    ChartBase::paintContent(canvas);
    const QRectF area = dataArea();
    const QFont font = Fonts::font(QString(), LABEL_FONT_SIZE);
    const AxisRenderer& h = *m_horizontalRenderer;
    const AxisRenderer& v = *m_verticalRenderer;
    const auto line = [&canvas](const IStrokePtr& stroke, QPointF a, QPointF b) {
        if (stroke)
            canvas.drawLine(a, b, stroke->strokeStyle());
    };
    const double lo = m_valueAxis->minimum();
    const double hi = m_valueAxis->maximum();
    const double step = m_valueAxis->interval();
    const int n = categoryCount();
    // The value axis: ticks and labels at each step, minor ticks between.
    const AxisRenderer& valueRenderer = m_categoriesVertical ? h : v;
    // The flag decides which renderer draws which axis: with bars the horizontal renderer draws
    // the values and the vertical one the categories.
    const AxisRenderer& categoryRenderer = m_categoriesVertical ? v : h;
    // The slack of a millionth of a step saves the last tick from rounding: from 0 to 0.3 by 0.1
    // the sum ends at 0.30000000000000004, which a plain comparison with 0.3 would drop. A step of
    // 0 draws no ticks instead of looping for ever.
    for (double value = lo; step > 0 && value <= hi + step / 1e6; value += step) {
        const double p = valuePosition(value);
        // NaN marks a minor tick that would lie past the end: from 0 to 100 by 25, the one after
        // 100 would be at 112.5 and is left out.
        const double half = value + step / 2 <= hi + step / 1e6 ? valuePosition(value + step / 2) : std::nan("");
        if (m_categoriesVertical) {
            const double x = area.left() + p;
            line(valueRenderer.tickStroke(), {x, area.bottom()}, {x, area.bottom() + AxisRenderer::TICK_LENGTH});
            if (!std::isnan(half))
                line(valueRenderer.minorTickStroke(), {area.left() + half, area.bottom()},
                     {area.left() + half, area.bottom() + AxisRenderer::MINOR_TICK_LENGTH});
            drawLabel(canvas, numberText(value), font, {x, area.bottom() + AxisRenderer::TICK_LENGTH + 1},
                      Qt::AlignHCenter | Qt::AlignTop);
        } else {
            const double y = area.top() + p;
            line(valueRenderer.tickStroke(), {area.left() - AxisRenderer::TICK_LENGTH, y}, {area.left(), y});
            if (!std::isnan(half))
                line(valueRenderer.minorTickStroke(),
                     {area.left() - AxisRenderer::MINOR_TICK_LENGTH, area.top() + half},
                     {area.left(), area.top() + half});
            drawLabel(canvas, numberText(value), font, {area.left() - AxisRenderer::TICK_LENGTH - 2, y},
                      Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The category axis: a tick between categories, each labelled in its band.
    for (int i = 0; i <= n; ++i) {
        // There is one tick more than categories. With 3 items, turns 0 to 2 draw the start of
        // each band, and turn 3 takes band 2 again for its far edge, without a label. The inner
        // max keeps the index at 0 when there are no items.
        const QRectF band = categoryBand(std::min(i, std::max(0, n - 1)));
        if (m_categoriesVertical) {
            const double y = area.top() + (i < n ? band.top() : band.bottom());
            line(categoryRenderer.tickStroke(), {area.left() - AxisRenderer::TICK_LENGTH, y}, {area.left(), y});
            if (i < n)
                drawLabel(canvas, categoryLabel(i), font,
                          {area.left() - AxisRenderer::TICK_LENGTH - 2, area.top() + band.center().y()},
                          Qt::AlignRight | Qt::AlignVCenter);
        } else {
            const double x = area.left() + (i < n ? band.left() : band.right());
            line(categoryRenderer.tickStroke(), {x, area.bottom()}, {x, area.bottom() + AxisRenderer::TICK_LENGTH});
            if (i < n)
                drawLabel(canvas, categoryLabel(i), font,
                          {area.left() + band.center().x(), area.bottom() + AxisRenderer::TICK_LENGTH + 1},
                          Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    // The axis lines come after the ticks and run along the bottom and left edges of the data
    // area, whichever axis holds the categories.
    line(h.axisStroke(), area.bottomLeft(), area.bottomRight());
    line(v.axisStroke(), area.topLeft(), area.bottomLeft());
    // Titles: the horizontal axis' below its labels, the vertical one's above the axis.
    const QString hTitle = m_categoriesVertical ? m_valueAxis->title() : m_categoryAxis->title();
    const QString vTitle = m_categoriesVertical ? m_categoryAxis->title() : m_valueAxis->title();
    // Anchored to the chart's lower edge, not to the data area, so the title sits at the bottom of
    // BOTTOM_ROOM, below the tick labels.
    drawLabel(canvas, hTitle, font, {area.center().x(), height() - 2}, Qt::AlignHCenter | Qt::AlignBottom);
    drawLabel(canvas, vTitle, font, {2, 0}, Qt::AlignLeft | Qt::AlignTop);
}

// Lays out and paints again but does not call dataChanged(), so the value range is not fitted anew
// here.
void CartesianChart::axisChanged(const rt::EventPtr&)
{
    // A title may change the room of the data area.
    invalidateDisplayList();
    invalidatePaint();
}

} // namespace tk
