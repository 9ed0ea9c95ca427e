// The class records of this folder's interfaces.
#include "tk/states/IOverride.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_INTERFACE(IOverride, "tk.states::IOverride", b) {}

} // namespace tk
