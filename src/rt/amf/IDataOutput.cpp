#include "rt/IDataOutput.h"

#include "rt/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IDataOutput, "IDataOutput", b) {}

} // namespace rt
