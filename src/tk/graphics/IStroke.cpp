/*
 * Defines the class record of the IStroke interface, adding no members.
 */
#include "tk/graphics/IStroke.h"

namespace tk {

RT_DEFINE_INTERFACE(IStroke, "tk.graphics::IStroke", b) {}

} // namespace tk
