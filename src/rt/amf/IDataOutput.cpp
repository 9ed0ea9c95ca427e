/*
 * Defines the class record of IDataOutput, with an empty body.
 */
#include "rt/amf/IDataOutput.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IDataOutput, "IDataOutput", b) {}

} // namespace rt
