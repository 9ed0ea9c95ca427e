#pragma once

#include "rt/core/Object.h"

#include <limits>

namespace tk {

class Group;

// A column or row of a constraint layout along its axis: an id, an
// explicit, percent, minimum and maximum size (NaN when unset), the actual
// size and position the layout gives it, and the container it belongs to
// (held weakly). A region with neither an explicit nor a percent size takes
// the size of its content.
class ConstraintRegion : public rt::Object {
    RT_OBJECT
public:
    ConstraintRegion();
    ~ConstraintRegion() override;

    const QString& id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    Group* container() const { return m_container; }
    void setContainer(Group* container) { m_container = container; }

    double explicitSize() const { return m_explicitSize; }
    void setExplicitSize(double size) { m_explicitSize = size; }
    double percentSize() const { return m_percentSize; }
    void setPercentSize(double percent) { m_percentSize = percent; }
    double minSize() const { return m_minSize; }
    void setMinSize(double size) { m_minSize = size; }
    double maxSize() const { return m_maxSize; }
    void setMaxSize(double size) { m_maxSize = size; }
    bool contentSized() const;

    double actualSize() const { return m_actualSize; }
    double position() const { return m_position; }
    void setLayout(double position, double size);

protected:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

private:
    QString m_id;
    Group* m_container = nullptr;
    double m_explicitSize = NaN;
    double m_percentSize = NaN;
    double m_minSize = NaN;
    double m_maxSize = NaN;
    double m_actualSize = 0;
    double m_position = 0;
};

using ConstraintRegionPtr = std::shared_ptr<ConstraintRegion>;

} // namespace tk
