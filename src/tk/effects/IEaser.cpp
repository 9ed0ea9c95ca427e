#include "tk/IEaser.h"

namespace tk {

RT_DEFINE_INTERFACE(IEaser, "tk.effects.easing::IEaser", b) {}

} // namespace tk
