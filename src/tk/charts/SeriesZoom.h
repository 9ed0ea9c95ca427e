#pragma once

#include "tk/charts/SeriesEffect.h"

namespace tk {

// A show-data effect: the items grow about their centres.
class SeriesZoom : public SeriesEffect {
    RT_OBJECT
public:
    SeriesZoom() : SeriesEffect(Series::Reveal::Zoom) {}
    ~SeriesZoom() override;
};

using SeriesZoomPtr = std::shared_ptr<SeriesZoom>;

} // namespace tk
