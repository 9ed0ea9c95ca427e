/*
 * Defines the class record of the IFill interface, adding no members.
 */
#include "tk/graphics/IFill.h"

namespace tk {

RT_DEFINE_INTERFACE(IFill, "tk.graphics::IFill", b) {}

} // namespace tk
