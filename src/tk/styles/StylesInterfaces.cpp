// The class records of this folder's interfaces.
#include "tk/styles/IStyleClient.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_INTERFACE(IStyleClient, "tk.styles::IStyleClient", b) {}

} // namespace tk
