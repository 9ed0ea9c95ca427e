#pragma once

#include "rt/collections/IList.h"
#include "tk/charts/HitData.h"
#include "tk/charts/Series.h"
#include "tk/core/UIComponent.h"

#include <QStringList>

#include <vector>

namespace tk {

// The base of the charts: a data provider (one item per category), a list of
// series drawn over it, and taps turned into item events. The series list is
// replaced whole (setSeries); each series is sized to the data area, and
// columns and bars are drawn below the other series.
//
// A tap on an item of a visible, selectable series raises "itemClick" with
// its hit data; a second tap on it within the double-tap interval
// "itemDoubleClick". A new data provider plays each series' show-data
// effect; a change of the items of the list held redraws the chart.
// "seriesChange" follows a new series list and any change of a series'
// visibility or caption (legends listen to it).
//
// appearanceProperties() names the properties that only change how the chart
// looks: what a description may set on it from outside.
class ChartBase : public UIComponent {
    RT_OBJECT
public:
    static inline const QString SERIES_CHANGE = QStringLiteral("seriesChange");

    ChartBase();
    ~ChartBase() override;

    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& dataProvider);
    const std::vector<SeriesPtr>& series() const { return m_series; }
    void setSeries(std::vector<SeriesPtr> series);
    rt::Value seriesValue() const;

    // Room left around the data area, for axes (and a pie's labels).
    double gutter() const { return m_gutter; }
    void setGutter(double gutter);

    virtual QStringList appearanceProperties() const;

    // The item of a visible, selectable series under a point of the chart's space (the topmost), or null.
    HitDataPtr findDataPoint(const QPointF& local) const;
    // The data area in the chart's space.
    virtual QRectF dataArea() const;

    // The colour of a series that has no fills or stroke of its own: one of
    // six, by the series' place in the list.
    std::uint32_t defaultColor(const Series* series) const;

    // Called by a series whose look or visibility changed.
    void seriesChanged();

    bool hitTestLocal(const QPointF& local) const override;

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
    // Called when the series or the data change, before the series are laid out.
    virtual void dataChanged() {}

private:
    void collectionChangeHandler(const rt::EventPtr& event);
    void clickHandler(const rt::EventPtr& event);
    void doubleClickHandler(const rt::EventPtr& event);
    void raiseItemEvent(const rt::EventPtr& event, const QString& type);

    rt::IListPtr m_dataProvider;
    std::vector<SeriesPtr> m_series;
    double m_gutter = 8;
    bool m_seriesChangePending = false;
};

using ChartBasePtr = std::shared_ptr<ChartBase>;

} // namespace tk
