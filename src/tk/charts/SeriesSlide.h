#pragma once

#include "tk/charts/SeriesEffect.h"

namespace tk {

// A show-data effect: the items slide in from the value axis' base.
class SeriesSlide : public SeriesEffect {
    RT_OBJECT
public:
    SeriesSlide() : SeriesEffect(Series::Reveal::Slide) {}
    ~SeriesSlide() override;
};

using SeriesSlidePtr = std::shared_ptr<SeriesSlide>;

} // namespace tk
