#pragma once

#include "tk/charts/SeriesEffect.h"

namespace tk {

// A show-data effect: the values move from those shown before to the new ones.
class SeriesInterpolate : public SeriesEffect {
    RT_OBJECT
public:
    SeriesInterpolate() : SeriesEffect(Series::Reveal::Interpolate) {}
    ~SeriesInterpolate() override;
};

using SeriesInterpolatePtr = std::shared_ptr<SeriesInterpolate>;

} // namespace tk
