/*
 * Holds up to four sources for one picture and picks one by screen density, looking first towards
 * denser sources and then towards lighter ones.
 */
#include "rt/system/MultiDensityBitmapSource.h"

#include "rt/core/Class.h"

#include <array>

namespace rt {

RT_DEFINE_CLASS(MultiDensityBitmapSource, "rt.system::MultiDensityBitmapSource", b)
{
    b.base<Object>()
        .field("source160dpi", &MultiDensityBitmapSource::source160dpi)
        .field("source240dpi", &MultiDensityBitmapSource::source240dpi)
        .field("source320dpi", &MultiDensityBitmapSource::source320dpi)
        .field("source480dpi", &MultiDensityBitmapSource::source480dpi)
        // A missing density is 0 (the lowest source), not NaN.
        .method("getSource", [](MultiDensityBitmapSource& source, const ValueList& args) {
            return source.getSource(args.empty() ? 0 : args[0].toNumber());
        });
}

Value MultiDensityBitmapSource::getSource(double screenDPI) const
{
    const std::array<const Value*, 4> sources = {&source160dpi, &source240dpi, &source320dpi, &source480dpi};
    // An index into sources. NaN fails each comparison and ends at 3, the densest source.
    const int wanted = screenDPI < 200 ? 0 : screenDPI < 280 ? 1 : screenDPI < 400 ? 2 : 3;
    // At 300 dpi the wanted index is 2; if that source is empty, 3 is tried here, then 1 and 0 in
    // the loop below.
    for (int i = wanted; i < 4; ++i)
        if (sources[i]->toBoolean())
            return *sources[i];
    for (int i = wanted - 1; i >= 0; --i)
        if (sources[i]->toBoolean())
            return *sources[i];
    return Value::null();
}

} // namespace rt
