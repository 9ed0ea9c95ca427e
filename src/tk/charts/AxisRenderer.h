#pragma once

#include "rt/core/Object.h"
#include "tk/graphics/IStroke.h"

namespace tk {

// How a chart draws one of its axes: the axis line (`axisStroke`), the
// ticks at each step (`tickStroke`) and the minor ticks half way between
// (`minorTickStroke`). Without a stroke that part is not drawn.
class AxisRenderer : public rt::Object {
    RT_OBJECT
public:
    static constexpr double TICK_LENGTH = 5;
    static constexpr double MINOR_TICK_LENGTH = 3;

    AxisRenderer();
    ~AxisRenderer() override;

    const IStrokePtr& axisStroke() const { return m_axisStroke; }
    void setAxisStroke(const IStrokePtr& stroke) { m_axisStroke = stroke; }
    const IStrokePtr& tickStroke() const { return m_tickStroke; }
    void setTickStroke(const IStrokePtr& stroke) { m_tickStroke = stroke; }
    const IStrokePtr& minorTickStroke() const { return m_minorTickStroke; }
    void setMinorTickStroke(const IStrokePtr& stroke) { m_minorTickStroke = stroke; }

private:
    IStrokePtr m_axisStroke;
    IStrokePtr m_tickStroke;
    IStrokePtr m_minorTickStroke;
};

using AxisRendererPtr = std::shared_ptr<AxisRenderer>;

} // namespace tk
