/*
 * Registers the window host interface, which extends no other interface.
 */
#include "tk/native/INativeWindowHost.h"

namespace tk {

RT_DEFINE_INTERFACE(INativeWindowHost, "tk.native::INativeWindowHost", b) {}

} // namespace tk
