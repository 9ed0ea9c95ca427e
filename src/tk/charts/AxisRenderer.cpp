/*
 * Makes the three strokes of an axis renderer readable and writable by name; a new renderer starts
 * without strokes, so it draws no lines until some are set.
 */
#include "tk/charts/AxisRenderer.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(AxisRenderer, "tk.charts::AxisRenderer", b)
{
    b.base<rt::Object>()
        .property("axisStroke", &AxisRenderer::axisStroke, &AxisRenderer::setAxisStroke)
        .property("tickStroke", &AxisRenderer::tickStroke, &AxisRenderer::setTickStroke)
        .property("minorTickStroke", &AxisRenderer::minorTickStroke, &AxisRenderer::setMinorTickStroke);
}

AxisRenderer::AxisRenderer() = default;

AxisRenderer::~AxisRenderer() = default;

} // namespace tk
