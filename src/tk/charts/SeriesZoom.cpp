/*
 * Registers SeriesZoom under SeriesEffect, whose playing code it uses unchanged.
 */
#include "tk/charts/SeriesZoom.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SeriesZoom, "tk.charts::SeriesZoom", b)
{
    b.base<SeriesEffect>();
}

SeriesZoom::~SeriesZoom() = default;

} // namespace tk
