#pragma once

#include "tk/primitives/StrokedElement.h"

namespace tk {

// A straight line primitive from (xFrom, yFrom) to (xTo, yTo), drawn with its
// stroke. Its natural box spans the two points; on an axis along which the
// line does not move, the box is as thick as the stroke and the line runs
// through its middle. When a layout gives it another size (left="0"
// right="0" for a full-width rule), the points stretch with the box.
class Line : public StrokedElement {
    RT_OBJECT
public:
    Line();
    ~Line() override;

    double xFrom() const { return m_xFrom; }
    void setXFrom(double v) { setCoordinate(m_xFrom, v); }
    double yFrom() const { return m_yFrom; }
    void setYFrom(double v) { setCoordinate(m_yFrom, v); }
    double xTo() const { return m_xTo; }
    void setXTo(double v) { setCoordinate(m_xTo, v); }
    double yTo() const { return m_yTo; }
    void setYTo(double v) { setCoordinate(m_yTo, v); }

    // The end points in the element's own space at its current size.
    std::pair<QPointF, QPointF> endPoints() const;

    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;

private:
    void setCoordinate(double& field, double value);

    double m_xFrom = 0;
    double m_yFrom = 0;
    double m_xTo = 0;
    double m_yTo = 0;
};

using LinePtr = std::shared_ptr<Line>;

} // namespace tk
