#pragma once

#include "os/ui/mvc/view/IItem.h"
#include "os/ui/olap/chart/IChart.h"
#include "rt/core/Array.h"

namespace os::ui::olap::chart {

// A view that shows a chart description's data. Its dimensions and measures
// are names of fields (held by its chart controller); `configure` builds its
// series or columns from a description of its kind.
class IChartView : public virtual mvc::view::IItem {
    RT_INTERFACE
public:
    virtual rt::ArrayPtr dimensions() const = 0;
    virtual void setDimensions(const rt::ArrayPtr& dimensions) = 0;
    virtual rt::ArrayPtr measures() const = 0;
    virtual void setMeasures(const rt::ArrayPtr& measures) = 0;
    virtual void configure(const IChartPtr& chart) = 0;
};

using IChartViewPtr = std::shared_ptr<IChartView>;

} // namespace os::ui::olap::chart
