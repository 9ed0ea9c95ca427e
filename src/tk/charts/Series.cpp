/*
 * Holds what the series of a chart share: reading values from data items, choosing fills and
 * strokes, painting, hit testing and the state of a show-data reveal. A data item goes through
 * fieldOf and valueAt to become a number, and itemShape, which a derived series overrides, gives
 * its outline; paintContent, itemIndexAt and itemCentre all work from that outline. Setters for
 * names, fields and visibility end in changed(), which repaints and also tells the owning chart,
 * while new data, fills, strokes and reveal steps only repaint the series.
 */
#include "tk/charts/Series.h"

#include "rt/core/Class.h"
#include "rt/xml/Xml.h"
#include "tk/charts/ChartBase.h"
#include "tk/effects/Effect.h"
#include "tk/graphics/Canvas.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Series, "tk.charts::Series", b)
{
    b.base<UIComponent>()
        .property("displayName", &Series::displayName, &Series::setDisplayName)
        .property("categoryField", &Series::categoryField, &Series::setCategoryField)
        .property("valueField", &Series::valueField, &Series::setValueField)
        .property("selectable", &Series::selectable, &Series::setSelectable)
        .property("stroke", &Series::stroke, &Series::setStroke)
        .property("showDataEffect", &Series::showDataEffect, &Series::setShowDataEffect);
}

namespace {
constexpr std::uint32_t NO_FILL_GREY = 0x999999;
}

Series::Series()
{
    // Taps go to the chart, which finds the item hit.
    setMouseEnabled(false);
}

Series::~Series() = default;

void Series::setDisplayName(const QString& name)
{
    if (assign(m_displayName, name, QStringLiteral("displayName")))
        changed();
}

void Series::setCategoryField(const QString& field)
{
    if (assign(m_categoryField, field, Invalidation::Paint))
        changed();
}

void Series::setValueField(const QString& field)
{
    if (assign(m_valueField, field, Invalidation::Paint))
        changed();
}

void Series::setFills(std::vector<IFillPtr> fills)
{
    m_fills = std::move(fills);
    invalidatePaint();
}

void Series::setStroke(const IStrokePtr& stroke)
{
    m_stroke = stroke;
    invalidatePaint();
}

void Series::setVisible(bool visible)
{
    // Read before the base call, which may alter it. Setting the same value again reaches
    // UIComponent but raises no event and does not bother the chart.
    const bool was = this->visible();
    UIComponent::setVisible(visible);
    if (was != visible) {
        dispatchPropertyChange(QStringLiteral("visible"), was, visible);
        changed();
    }
}

void Series::setDataProvider(const rt::IListPtr& dataProvider)
{
    // What is shown now is where an interpolation starts from.
    m_shownBefore.clear();
    for (int i = 0; i < itemCount(); ++i)
        m_shownBefore.push_back(shownValueAt(i));
    // Replaced only after the loop, because itemCount and valueAt read through m_dataProvider:
    // assigned sooner, the snapshot would be taken from the new data.
    m_dataProvider = dataProvider;
    invalidatePaint();
}

rt::Value Series::itemAt(int index) const
{
    // An index out of range gives null instead of reaching the list; without a provider itemCount
    // is 0, so the pointer is not touched.
    return index >= 0 && index < itemCount() ? m_dataProvider->getItemAt(index) : rt::Value::null();
}

rt::Value Series::fieldOf(const rt::Value& item, const QString& field)
{
    if (field.isEmpty() || !item.isObject())
        return {};
    if (const auto xml = item.as<rt::Xml>()) {
        // The test is for null, not for empty, so an attribute that is present but empty still
        // wins over a child element of the same name.
        if (const QString attribute = xml->attribute(field); !attribute.isNull())
            return rt::Value(attribute);
        const rt::XmlPtr child = xml->firstChild(field);
        return child ? rt::Value(child->text()) : rt::Value();
    }
    return item.get(field);
}

double Series::valueAt(int index) const
{
    const rt::Value v = fieldOf(itemAt(index), m_valueField);
    // A missing value becomes NaN and not 0, so that a gap in the data can be told from a real
    // zero.
    return v.isNullish() ? std::nan("") : v.toNumber();
}

double Series::shownValueAt(int index) const
{
    const double target = valueAt(index);
    if (m_reveal != Reveal::Interpolate)
        return target;
    // An item with no earlier value, because the old data were shorter or held NaN there, starts
    // from 0. With 10 before, 30 now and a fraction of 0.25 the result is 10 + 20 * 0.25 = 15. A
    // NaN target stays NaN throughout.
    const double from =
        index < static_cast<int>(m_shownBefore.size()) && !std::isnan(m_shownBefore[index]) ? m_shownBefore[index] : 0;
    return from + (target - from) * m_revealFraction;
}

void Series::setReveal(Reveal reveal, double fraction)
{
    m_reveal = reveal;
    m_revealFraction = fraction;
    invalidatePaint();
}

QPainterPath Series::itemShape(int) const
{
    return {};
}

int Series::itemIndexAt(const QPointF& local) const
{
    // Runs from the last item to the first, the reverse of the painting order, so that where
    // shapes overlap the one drawn on top is hit.
    for (int i = itemCount() - 1; i >= 0; --i)
        if (itemShape(i).contains(local))
            return i;
    return -1;
}

QPointF Series::itemCentre(int index) const
{
    return itemShape(index).boundingRect().center();
}

QColor Series::legendColor() const
{
    if (!m_fills.empty() && m_fills.front()) {
        // A fill may depend on the bounds it covers; a legend has no item to measure, so a unit
        // square stands in. A linear gradient is represented by its first stop.
        const FillStyle f = m_fills.front()->fillStyle(QRectF(0, 0, 1, 1));
        return f.kind == FillStyle::Kind::LinearGradient && !f.stops.isEmpty() ? f.stops.front().second : f.color;
    }
    if (m_stroke)
        return m_stroke->strokeStyle().color;
    return rgbColor(defaultColor());
}

FillStyle Series::fillOf(int index, const QRectF& bounds) const
{
    if (m_fills.empty())
        return FillStyle::solid(defaultColor());
    // The fills repeat: with three of them, item 4 takes the one at index 1. A null entry leaves
    // its items unfilled, unlike an empty list, which falls back to the default colour.
    const IFillPtr& fill = m_fills[static_cast<std::size_t>(index) % m_fills.size()];
    return fill ? fill->fillStyle(bounds) : FillStyle::none();
}

StrokeStyle Series::strokeStyle() const
{
    return m_stroke ? m_stroke->strokeStyle() : StrokeStyle::none();
}

void Series::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    for (int i = 0; i < itemCount(); ++i) {
        const QPainterPath shape = itemShape(i);
        if (!shape.isEmpty())
            canvas.drawPath(shape, fillOf(i, shape.boundingRect()), strokeStyle());
    }
}

std::uint32_t Series::defaultColor() const
{
    const ChartBase* owner = chart();
    return owner ? owner->defaultColor(this) : NO_FILL_GREY;
}

ChartBase* Series::chart() const
{
    // Null when the series has no parent or its parent is no chart, so callers have to check.
    return dynamic_cast<ChartBase*>(parent());
}

QPainterPath Series::revealed(const QPainterPath& shape, const QPointF& slideFrom) const
{
    if (m_revealFraction >= 1 || shape.isEmpty())
        return shape;
    const double f = m_revealFraction;
    QTransform t;
    if (m_reveal == Reveal::Zoom) {
        const QPointF c = shape.boundingRect().center();
        // QTransform applies the last call to a point first: the centre moves to the origin, the
        // shape is scaled there, then it moves back. In another order the shape would drift away
        // from its place as it grows.
        t.translate(c.x(), c.y());
        t.scale(f, f);
        t.translate(-c.x(), -c.y());
    } else if (m_reveal == Reveal::Slide) {
        // The offset shrinks as the fraction grows: at 0.25 the shape is still three quarters of
        // slideFrom away, at 1 it is in place.
        t.translate(slideFrom.x() * (1 - f), slideFrom.y() * (1 - f));
    }
    return t.map(shape);
}

void Series::changed()
{
    invalidatePaint();
    if (ChartBase* owner = chart())
        owner->seriesChanged();
}

} // namespace tk
