#pragma once

#include "os/ui/olap/chart/Chart.h"

namespace os::ui::olap::chart {

// A chart with two axes (column, line and bar charts): an axis title each,
// written into `meta` before the fields as `xAxisTitle` and `yAxisTitle` and
// read back from there ("" when absent).
class AxisChart : public Chart {
    RT_OBJECT
public:
    ~AxisChart() override;

    QString xAxisTitle() const { return m_xAxisTitle; }
    void setXAxisTitle(const QString& title);
    QString yAxisTitle() const { return m_yAxisTitle; }
    void setYAxisTitle(const QString& title);

protected:
    AxisChart(const QString& type, const QString& dimensionElement, const QString& measuresElement);

    QString dimensionElement() const override { return m_dimensionElement; }
    QString measuresElement() const override { return m_measuresElement; }
    void marshalMeta(const rt::XmlPtr& meta) override;
    void unmarshalMeta(const rt::XmlPtr& meta) override;

private:
    QString m_dimensionElement;
    QString m_measuresElement;
    QString m_xAxisTitle;
    QString m_yAxisTitle;
};

} // namespace os::ui::olap::chart
