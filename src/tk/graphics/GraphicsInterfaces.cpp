// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "tk/graphics/IFill.h"
#include "tk/graphics/IStroke.h"

namespace tk {

RT_DEFINE_INTERFACE(IFill, "tk.graphics::IFill", b) {}

RT_DEFINE_INTERFACE(IStroke, "tk.graphics::IStroke", b) {}

} // namespace tk
