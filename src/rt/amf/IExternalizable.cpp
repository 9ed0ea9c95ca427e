#include "rt/IExternalizable.h"

#include "rt/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IExternalizable, "IExternalizable", b) {}

} // namespace rt
