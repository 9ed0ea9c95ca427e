#pragma once

#include "tk/charts/AxisRenderer.h"
#include "tk/charts/CategoryAxis.h"
#include "tk/charts/ChartBase.h"
#include "tk/charts/LinearAxis.h"

namespace tk {

// A chart with a category axis and a value axis: line and column charts put
// the categories along the bottom, bar charts down the left side. The value
// axis is fitted to the visible series' values after each change of data or
// series. Each axis is drawn by its renderer (the horizontal one below the
// data area, the vertical one on its left) with tick labels and the axis'
// title.
//
// Series map their items through categoryBand and valuePosition, in the
// data area's space; clustered series (columns, bars) share each band.
class CartesianChart : public ChartBase {
    RT_OBJECT
public:
    static constexpr double LABEL_FONT_SIZE = 11;

    ~CartesianChart() override;

    const CategoryAxisPtr& categoryAxis() const { return m_categoryAxis; }
    void setCategoryAxis(const CategoryAxisPtr& axis);
    const LinearAxisPtr& valueAxis() const { return m_valueAxis; }
    void setValueAxis(const LinearAxisPtr& axis);
    const AxisRendererPtr& horizontalAxisRenderer() const { return m_horizontalRenderer; }
    void setHorizontalAxisRenderer(const AxisRendererPtr& renderer);
    const AxisRendererPtr& verticalAxisRenderer() const { return m_verticalRenderer; }
    void setVerticalAxisRenderer(const AxisRendererPtr& renderer);
    // True for bars: categories down the vertical axis, values along the horizontal.
    bool categoriesVertical() const { return m_categoriesVertical; }

    QStringList appearanceProperties() const override;
    QRectF dataArea() const override;

    int categoryCount() const;
    // The room of a category in the data area.
    QRectF categoryBand(int index) const;
    // Where a value lies along the value axis of the data area (y for
    // vertical values, x for horizontal ones).
    double valuePosition(double value) const;
    // The place of a clustered series among the visible clustered ones, and their number.
    std::pair<int, int> clusterOf(const Series* series) const;

    void paintContent(Canvas& canvas) override;

protected:
    explicit CartesianChart(bool categoriesVertical = false);
    void dataChanged() override;

private:
    void axisChanged(const rt::EventPtr& event);
    QString categoryLabel(int index) const;

    bool m_categoriesVertical;
    CategoryAxisPtr m_categoryAxis;
    LinearAxisPtr m_valueAxis;
    AxisRendererPtr m_horizontalRenderer;
    AxisRendererPtr m_verticalRenderer;
};

using CartesianChartPtr = std::shared_ptr<CartesianChart>;

} // namespace tk
