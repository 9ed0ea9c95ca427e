/*
 * Defines the class record of IExternalizable, with an empty body.
 */
#include "rt/amf/IExternalizable.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IExternalizable, "IExternalizable", b) {}

} // namespace rt
