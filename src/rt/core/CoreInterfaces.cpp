// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "rt/core/ICloneable.h"
#include "rt/core/IFactory.h"

namespace rt {

RT_DEFINE_INTERFACE(ICloneable, "rt.core::ICloneable", b) {}

RT_DEFINE_INTERFACE(IFactory, "rt.core::IFactory", b) {}

} // namespace rt
