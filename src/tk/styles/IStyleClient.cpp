/*
 * Defines the class record of the style client interface, with no members added.
 */
#include "tk/styles/IStyleClient.h"

namespace tk {

RT_DEFINE_INTERFACE(IStyleClient, "tk.styles::IStyleClient", b) {}

} // namespace tk
