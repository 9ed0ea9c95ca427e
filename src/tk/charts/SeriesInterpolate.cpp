/*
 * Registers SeriesInterpolate under SeriesEffect, which supplies the playing; the constructor only
 * picks the reveal.
 */
#include "tk/charts/SeriesInterpolate.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SeriesInterpolate, "tk.charts::SeriesInterpolate", b)
{
    b.base<SeriesEffect>();
}

SeriesInterpolate::~SeriesInterpolate() = default;

} // namespace tk
