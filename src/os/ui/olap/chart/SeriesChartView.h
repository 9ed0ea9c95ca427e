#pragma once

#include "os/ui/olap/chart/AbstractChartView.h"

namespace tk {
class ChartBase;
class Group;
class Effect;
class Legend;
class Series;
} // namespace tk

namespace os::ui::olap::chart {

// A chart view on the toolkit's chart kit: the top container holding the
// title, the chart, and the legend of its series (entries with check boxes),
// shown while the controller's `legendVisible` is true. Children from top
// to bottom: top container, chart, legend. Clips its content and scrolls.
class SeriesChartView : public AbstractChartView {
    RT_OBJECT
public:
    static constexpr double EFFECT_DURATION = 300;

    ~SeriesChartView() override;

    const std::shared_ptr<tk::ChartBase>& chart() const { return m_chart; }
    const std::shared_ptr<tk::Group>& topContainer() const { return m_topContainer; }
    const std::shared_ptr<tk::Legend>& legend() const { return m_legend; }

    rt::IListPtr dataProvider() const override;
    void setDataProvider(const rt::IListPtr& dataProvider) override;
    std::shared_ptr<tk::UIComponent> dataControl() const override;
    QStringList appearanceProperties() const override;

protected:
    explicit SeriesChartView(const std::shared_ptr<tk::ChartBase>& chart);
    void createChildren() override;
    void legendVisibleChanged(bool visible) override;
    // What every series of a view takes from its value field: the category
    // and value fields, the caption, selectable items, the field's
    // visibility and the show-data effect.
    static void describeSeries(tk::Series& series, const QString& categoryField, const IChartFieldPtr& valueField,
                               const std::shared_ptr<tk::Effect>& effect);
    // The passing value fields of a list, in order.
    std::vector<IChartFieldPtr> passingFields(const rt::IListPtr& fields) const;

private:
    std::shared_ptr<tk::ChartBase> m_chart;
    std::shared_ptr<tk::Group> m_topContainer;
    std::shared_ptr<tk::Legend> m_legend;
};

} // namespace os::ui::olap::chart
