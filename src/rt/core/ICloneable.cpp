/*
 * Defines the class record for ICloneable, with no members described.
 */
#include "rt/core/ICloneable.h"

namespace rt {

RT_DEFINE_INTERFACE(ICloneable, "rt.core::ICloneable", b) {}

} // namespace rt
