#pragma once

#include "rt/core/Object.h"

namespace rt {

// A picture given for up to four screen densities: each source is a path or
// URL text, or an embedded picture, and any may be empty. Whoever draws it
// asks for the source that suits the screen.
class MultiDensityBitmapSource : public Object {
    RT_OBJECT
public:
    Value source160dpi;
    Value source240dpi;
    Value source320dpi;
    Value source480dpi;

    // The source of the density class of the screen (160 below 200 dpi, 240
    // below 280, 320 below 400, else 480); when that one is empty, the
    // nearest denser one that is set, then the nearest lighter one. Null when
    // all are empty.
    Value getSource(double screenDPI) const;
};

using MultiDensityBitmapSourcePtr = std::shared_ptr<MultiDensityBitmapSource>;

} // namespace rt
