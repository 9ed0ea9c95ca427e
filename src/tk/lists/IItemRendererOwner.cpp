/*
 * Registers the interface under its runtime name, with an empty member table.
 */
#include "tk/lists/IItemRendererOwner.h"

namespace tk {

RT_DEFINE_INTERFACE(IItemRendererOwner, "tk.lists::IItemRendererOwner", b) {}

} // namespace tk
