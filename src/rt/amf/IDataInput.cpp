#include "rt/IDataInput.h"

#include "rt/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IDataInput, "IDataInput", b) {}

} // namespace rt
