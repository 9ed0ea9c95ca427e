/*
 * Sizes and paints one legend entry from its series. The label and colour are read from the series
 * at the time of use rather than stored, so an entry needs a new measure or paint to show a change
 * in them.
 */
#include "tk/charts/LegendItem.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"
#include "tk/text/Fonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(LegendItem, "tk.charts::LegendItem", b)
{
    b.base<UIComponent>()
        .property("series", &LegendItem::series, &LegendItem::setSeries)
        .property("label", &LegendItem::label);
}

namespace {
constexpr std::uint32_t TEXT_COLOR = 0x333333;
constexpr double HEIGHT = 20;
} // namespace

LegendItem::LegendItem() = default;

LegendItem::~LegendItem() = default;

void LegendItem::setSeries(const SeriesPtr& series)
{
    m_series = series;
    // The series' name decides the width and its colour the swatch, so both size and paint are
    // renewed.
    invalidateSize();
    invalidatePaint();
}

void LegendItem::setLeading(double leading)
{
    assign(m_leading, leading, Invalidation::Size | Invalidation::Paint);
}

QString LegendItem::label() const
{
    return m_series ? m_series->displayName() : QString();
}

void LegendItem::measure()
{
    const QFontMetricsF metrics(Fonts::font(QString(), FONT_SIZE));
    // Leading 0 and a name 40 wide give 12 + 6 + 40 + 6 = 64; the last gap is free space at the
    // right.
    setMeasuredWidth(std::ceil(m_leading + SWATCH + GAP + metrics.horizontalAdvance(label()) + GAP));
    setMeasuredHeight(HEIGHT);
}

void LegendItem::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    if (!m_series)
        return;
    // Rounded to a whole coordinate; at the measured height of 20 the swatch starts at (20 - 12) /
    // 2 = 4.
    const double y = std::round((height() - SWATCH) / 2);
    QColor swatch = m_series->legendColor();
    if (!m_series->visible())
        swatch.setAlphaF(0.3);
    canvas.drawRect(QRectF(m_leading, y, SWATCH, SWATCH), CornerRadii(), FillStyle::solid(swatch), StrokeStyle::none());
    const QFont font = Fonts::font(QString(), FONT_SIZE);
    QStaticText text(label());
    text.prepare(QTransform(), font);
    const double textY = std::round((height() - QFontMetricsF(font).height()) / 2);
    canvas.drawText(QPointF(m_leading + SWATCH + GAP, textY), text, font, rgbColor(TEXT_COLOR));
}

} // namespace tk
