#pragma once

#include "tk/layouts/ConstraintRegion.h"

namespace tk {

// A column of a constraint layout: elements name it by id in their left and
// right constraints ("col1:10").
class ConstraintColumn : public ConstraintRegion {
    RT_OBJECT
public:
    ConstraintColumn();
    explicit ConstraintColumn(const QString& id);
    ~ConstraintColumn() override;

    double width() const { return explicitSize(); }
    void setWidth(double width) { setExplicitSize(width); }
    double percentWidth() const { return percentSize(); }
    void setPercentWidth(double percent) { setPercentSize(percent); }
    double minWidth() const { return minSize(); }
    void setMinWidth(double width) { setMinSize(width); }
    double maxWidth() const { return maxSize(); }
    void setMaxWidth(double width) { setMaxSize(width); }
    double x() const { return position(); }
};

using ConstraintColumnPtr = std::shared_ptr<ConstraintColumn>;

} // namespace tk
