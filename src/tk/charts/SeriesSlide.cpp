/*
 * Registers SeriesSlide under SeriesEffect, whose playing code it uses unchanged.
 */
#include "tk/charts/SeriesSlide.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SeriesSlide, "tk.charts::SeriesSlide", b)
{
    b.base<SeriesEffect>();
}

SeriesSlide::~SeriesSlide() = default;

} // namespace tk
