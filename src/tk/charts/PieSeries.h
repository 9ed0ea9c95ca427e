#pragma once

#include "tk/charts/Series.h"

namespace tk {

class PieChart;

// One ring of a pie chart: a slice per item, its angle the item's share of
// the sum of the values (from the top, clockwise), filled with the fills in
// turn. `nameField` names each slice (the category). Several visible pie
// series share the radius as nested rings, the first innermost.
class PieSeries : public Series {
    RT_OBJECT
public:
    PieSeries();
    ~PieSeries() override;

    // The category field under its pie name.
    const QString& nameField() const { return categoryField(); }
    void setNameField(const QString& field) { setCategoryField(field); }

    QPainterPath itemShape(int index) const override;

private:
    PieChart* pie() const;
    // The inner and outer radius of this series' ring.
    std::pair<double, double> ring() const;
};

using PieSeriesPtr = std::shared_ptr<PieSeries>;

} // namespace tk
