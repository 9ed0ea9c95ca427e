/*
 * Defines the class record for IFactory, with no members described.
 */
#include "rt/core/IFactory.h"

namespace rt {

RT_DEFINE_INTERFACE(IFactory, "rt.core::IFactory", b) {}

} // namespace rt
