/*
 * Defines the runtime interface record under which easers are registered.
 */
#include "tk/effects/IEaser.h"

namespace tk {

RT_DEFINE_INTERFACE(IEaser, "tk.effects::IEaser", b) {}

} // namespace tk
