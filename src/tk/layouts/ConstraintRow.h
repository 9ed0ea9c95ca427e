#pragma once

#include "rt/core/Value.h"
#include "tk/layouts/ConstraintRegion.h"

namespace tk {

// A row of a constraint layout: elements name it by id in their top, bottom
// and baseline constraints. Its own baseline is a number offset from its
// top, or "maxAscent:<offset>" (below the largest ascent of the elements on
// it).
class ConstraintRow : public ConstraintRegion {
    RT_OBJECT
public:
    ConstraintRow();
    explicit ConstraintRow(const QString& id);
    ~ConstraintRow() override;

    double height() const { return explicitSize(); }
    void setHeight(double height) { setExplicitSize(height); }
    double percentHeight() const { return percentSize(); }
    void setPercentHeight(double percent) { setPercentSize(percent); }
    double minHeight() const { return minSize(); }
    void setMinHeight(double height) { setMinSize(height); }
    double maxHeight() const { return maxSize(); }
    void setMaxHeight(double height) { setMaxSize(height); }
    double y() const { return position(); }

    const rt::Value& baseline() const { return m_baseline; }
    void setBaseline(const rt::Value& baseline) { m_baseline = baseline; }

private:
    rt::Value m_baseline;
};

using ConstraintRowPtr = std::shared_ptr<ConstraintRow>;

} // namespace tk
