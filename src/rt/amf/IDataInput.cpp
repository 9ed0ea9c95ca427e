/*
 * Defines the class record of IDataInput, with an empty body.
 */
#include "rt/amf/IDataInput.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IDataInput, "IDataInput", b) {}

} // namespace rt
