#include "tk/IItemRendererOwner.h"

namespace tk {

RT_DEFINE_INTERFACE(IItemRendererOwner, "tk.components::IItemRendererOwner", b) {}

} // namespace tk
