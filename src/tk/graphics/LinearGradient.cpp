/*
 * Turns a list of gradient entries and a rotation into the fill for a shape. The positions and
 * colours are resolved in stops, and fillStyle lays them along a line through the centre of the
 * bounds. The gradient listens to its entries and passes a change in one on as a change of its own
 * "entries" property. The generic value form converts to and from an Array and ends in the same
 * setEntries.
 */
#include "tk/graphics/LinearGradient.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(LinearGradient, "tk.graphics::LinearGradient", b)
{
    b.base<GraphicStyle>()
        .implements<IFill>()
        .property("entries", &LinearGradient::entriesValue, &LinearGradient::setEntriesValue)
        .type(QStringLiteral("Array"))
        .property("rotation", &LinearGradient::rotation, &LinearGradient::setRotation);
}

LinearGradient::LinearGradient() = default;

LinearGradient::~LinearGradient() = default;

void LinearGradient::setEntries(std::vector<GradientEntryPtr> entries)
{
    // Removal relies on a listener built from the same object and method matching the one added by
    // an earlier call.
    const rt::Listener relay(this, &LinearGradient::entryChanged);
    // The old entries are released before the new ones are hooked up; the other way round, an
    // entry in both lists would lose its listener.
    for (const auto& e : m_entries)
        if (e)
            e->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, relay);
    m_entries = std::move(entries);
    for (const auto& e : m_entries)
        if (e)
            e->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, relay);
    // Both values are left empty: listeners learn that the list changed, not how.
    notifyChange(QStringLiteral("entries"), rt::Value(), rt::Value());
}

rt::Value LinearGradient::entriesValue() const
{
    rt::ValueList items;
    for (const auto& e : m_entries)
        items.push_back(rt::Value(std::static_pointer_cast<rt::Object>(e)));
    return rt::Value(std::static_pointer_cast<rt::Object>(rt::Array::create(std::move(items))));
}

void LinearGradient::setEntriesValue(const rt::Value& value)
{
    std::vector<GradientEntryPtr> entries;
    // Items that are not gradient entries are dropped, and a value that is no sequence empties the
    // gradient.
    if (const auto array = value.as<rt::Sequence>())
        for (const rt::Value& item : array->items())
            if (auto entry = item.as<GradientEntry>())
                entries.push_back(std::move(entry));
    setEntries(std::move(entries));
}

void LinearGradient::entryChanged(const rt::EventPtr&)
{
    notifyChange(QStringLiteral("entries"), rt::Value(), rt::Value());
}

QGradientStops LinearGradient::stops() const
{
    std::vector<const GradientEntry*> entries;
    for (const auto& e : m_entries)
        if (e)
            entries.push_back(e.get());
    std::vector<double> ratios(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        ratios[i] = std::clamp(entries[i]->ratio(), 0.0, 1.0); // NaN stays NaN
    // Once both ends have a value, each unset ratio lies between set ones, and the search for j
    // below stops inside the vector.
    if (!ratios.empty()) {
        if (std::isnan(ratios.front()))
            ratios.front() = 0;
        if (std::isnan(ratios.back()))
            ratios.back() = ratios.size() == 1 ? 0 : 1;
    }
    // Unset ratios share the room between the set ones around them evenly.
    for (std::size_t i = 1; i < ratios.size(); ++i) {
        if (!std::isnan(ratios[i]))
            continue;
        std::size_t j = i;
        while (std::isnan(ratios[j]))
            ++j;
        const double from = ratios[i - 1];
        // For 0, NaN, NaN, 1 this has i = 1 and j = 3, so the step is 1/3 and the gaps become
        // 0.333 and 0.667.
        const double step = (ratios[j] - from) / static_cast<double>(j - i + 1);
        for (std::size_t k = i; k < j; ++k)
            ratios[k] = from + step * static_cast<double>(k - i + 1);
        i = j;
    }
    QGradientStops stops;
    double last = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Positions may not run backwards: a ratio of 0.3 after one of 0.6 is raised to 0.6.
        last = std::max(last, ratios[i]);
        stops.append({last, rgbColor(entries[i]->color(), entries[i]->alpha())});
    }
    return stops;
}

FillStyle LinearGradient::fillStyle(const QRectF& bounds) const
{
    QGradientStops s = stops();
    if (s.isEmpty())
        return FillStyle::none();
    if (s.size() == 1)
        return FillStyle::solid(s.front().second);
    const double angle = qDegreesToRadians(m_rotation);
    const QPointF direction(std::cos(angle), std::sin(angle));
    // The gradient spans the shape's extent along its direction.
    const double length = std::abs(bounds.width() * direction.x()) + std::abs(bounds.height() * direction.y());
    // For bounds of 100 by 50, rotation 0 gives a length of 100. Rotation 90 gives 50, from the
    // middle of the top edge to the middle of the bottom one.
    const QPointF half = direction * (length / 2);
    const QPointF centre = bounds.center();
    return FillStyle::linearGradient(centre - half, centre + half, s);
}

} // namespace tk
