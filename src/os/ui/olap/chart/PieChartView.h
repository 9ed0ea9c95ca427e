#pragma once

#include "os/ui/olap/chart/SeriesChartView.h"

#include <vector>

namespace tk {
class IFill;
class SeriesInterpolate;
} // namespace tk

namespace os::ui::olap::chart {

// A pie chart of a PieChart description: per passing value field a pie
// series naming its slices by the name field, captioned with the name
// field's label, filled with the six slice fills `Seriesfills`. The
// interpolation effect `seriesInterpolate` is held for hosts; configure
// assigns no effect.
class PieChartView : public SeriesChartView {
    RT_OBJECT
public:
    PieChartView();
    ~PieChartView() override;

    const std::vector<std::shared_ptr<tk::IFill>>& Seriesfills() const { return m_seriesFills; }
    const std::shared_ptr<tk::SeriesInterpolate>& seriesInterpolate() const { return m_seriesInterpolate; }

protected:
    rt::Value chartClass() const override;
    bool accepts(const IChartPtr& chart) const override;
    void build(const IChartPtr& chart) override;

private:
    std::vector<std::shared_ptr<tk::IFill>> m_seriesFills;
    std::shared_ptr<tk::SeriesInterpolate> m_seriesInterpolate;
};

using PieChartViewPtr = std::shared_ptr<PieChartView>;

} // namespace os::ui::olap::chart
