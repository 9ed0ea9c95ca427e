/*
 * Defines the interface's class record, which declares no base interface.
 */
#include "tk/core/IDataRenderer.h"

namespace tk {

RT_DEFINE_INTERFACE(IDataRenderer, "tk.core::IDataRenderer", b) {}

} // namespace tk
