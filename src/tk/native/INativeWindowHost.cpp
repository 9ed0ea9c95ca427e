#include "tk/INativeWindowHost.h"

namespace tk {

RT_DEFINE_INTERFACE(INativeWindowHost, "tk.managers::INativeWindowHost", b) {}

} // namespace tk
