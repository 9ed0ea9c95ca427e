#pragma once

#include "tk/charts/ChartBase.h"
#include "tk/charts/LegendItem.h"
#include "tk/core/UIComponent.h"

namespace tk {

// The entries of a chart's series, one per series in the chart's order,
// laid out in rows from the left (a row is full when the next entry would
// pass the legend's width). The entries are made from `legendItemClass`
// (LegendItem unless set) and made again whenever the chart's series list
// or a series' caption or visibility changes.
class Legend : public UIComponent {
    RT_OBJECT
public:
    static constexpr double GAP = 12;

    Legend();
    ~Legend() override;

    ChartBasePtr dataProvider() const { return m_chart.lock(); }
    void setDataProvider(const ChartBasePtr& chart);
    const rt::Value& legendItemClass() const { return m_legendItemClass; }
    void setLegendItemClass(const rt::Value& itemClass);

    int numEntries() const { return static_cast<int>(m_entries.size()); }
    LegendItemPtr entryAt(int index) const;

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void seriesChangeHandler(const rt::EventPtr& event);
    void rebuild();

    std::weak_ptr<ChartBase> m_chart;
    rt::Value m_legendItemClass;
    std::vector<LegendItemPtr> m_entries;
    bool m_entriesInvalid = false;
};

using LegendPtr = std::shared_ptr<Legend>;

} // namespace tk
