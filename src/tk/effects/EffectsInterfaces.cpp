// The class records of this folder's interfaces.
#include "tk/effects/IEaser.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_INTERFACE(IEaser, "tk.effects::IEaser", b) {}

} // namespace tk
