#include "rt/ICloneable.h"

namespace rt {

RT_DEFINE_INTERFACE(ICloneable, "rt.reflection::ICloneable", b) {}

} // namespace rt
