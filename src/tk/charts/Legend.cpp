/*
 * Keeps one entry per series of a chart it holds weakly, and listens to that chart for series
 * changes. Setters and the change handler only mark the entries stale; commitProperties rebuilds
 * them, so several changes before it cost one rebuild. Measuring and layout then read the sizes of
 * the entries just made.
 */
#include "tk/charts/Legend.h"

#include "rt/core/Class.h"
#include "tk/core/ComponentFactory.h"

namespace tk {

RT_DEFINE_CLASS(Legend, "tk.charts::Legend", b)
{
    b.base<UIComponent>()
        .property("dataProvider", &Legend::dataProvider, &Legend::setDataProvider)
        .property("legendItemClass", &Legend::legendItemClass, &Legend::setLegendItemClass);
}

Legend::Legend() : m_legendItemClass(LegendItem::staticClass().value()) {}

Legend::~Legend() = default;

void Legend::setDataProvider(const ChartBasePtr& chart)
{
    const ChartBasePtr old = m_chart.lock();
    if (old == chart)
        return;
    // The same target and method identify the listener for both removal and adding, so the old
    // chart stops marking this legend stale.
    const rt::Listener listener(this, &Legend::seriesChangeHandler);
    if (old)
        old->removeEventListener(ChartBase::SERIES_CHANGE, listener);
    m_chart = chart;
    if (chart)
        chart->addEventListener(ChartBase::SERIES_CHANGE, listener);
    m_entriesInvalid = true;
    invalidateProperties();
}

void Legend::setLegendItemClass(const rt::Value& itemClass)
{
    m_legendItemClass = itemClass;
    m_entriesInvalid = true;
    invalidateProperties();
}

LegendItemPtr Legend::entryAt(int index) const
{
    return index >= 0 && index < numEntries() ? m_entries[static_cast<std::size_t>(index)] : nullptr;
}

void Legend::seriesChangeHandler(const rt::EventPtr&)
{
    m_entriesInvalid = true;
    invalidateProperties();
}

void Legend::commitProperties()
{
    UIComponent::commitProperties();
    if (m_entriesInvalid) {
        // Cleared before rebuilding, so that a change raised during the rebuild is kept for the
        // next commit.
        m_entriesInvalid = false;
        rebuild();
    }
}

void Legend::rebuild()
{
    for (const LegendItemPtr& entry : m_entries)
        removeChild(entry);
    m_entries.clear();
    if (const ChartBasePtr chart = m_chart.lock())
        for (const SeriesPtr& s : chart->series()) {
            auto entry = std::dynamic_pointer_cast<LegendItem>(ComponentFactory::create(m_legendItemClass));
            // A class value that does not yield a LegendItem falls back to the plain entry, so
            // every series still gets one.
            if (!entry)
                entry = rt::make<LegendItem>();
            entry->setSeries(s);
            m_entries.push_back(entry);
            addChild(entry);
        }
    invalidateSize();
    invalidateDisplayList();
    invalidateParentSizeAndDisplayList();
}

void Legend::measure()
{
    double w = 0;
    double h = 0;
    for (const LegendItemPtr& entry : m_entries) {
        // The gap is added only after something has width: three entries 50 wide give 50 + 62 + 62
        // = 174.
        w += entry->getExplicitOrMeasuredWidth() + (w > 0 ? GAP : 0);
        h = std::max(h, entry->getExplicitOrMeasuredHeight());
    }
    setMeasuredWidth(w);
    setMeasuredHeight(h);
}

void Legend::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (const LegendItemPtr& entry : m_entries) {
        const double w = entry->getExplicitOrMeasuredWidth();
        const double h = entry->getExplicitOrMeasuredHeight();
        // An entry at the start of a row never wraps, even when wider than the legend. In a width
        // of 120, entries 50 wide go to 0 and 62; the third would end at 174, so it opens a new
        // row.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight + 4;
            rowHeight = 0;
        }
        entry->setActualSize(w, h);
        entry->move(x, y);
        x += w + GAP;
        rowHeight = std::max(rowHeight, h);
    }
}

} // namespace tk
