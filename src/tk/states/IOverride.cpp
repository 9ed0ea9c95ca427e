/*
 * Registers the IOverride interface with the rt class system, with no members described.
 */
#include "tk/states/IOverride.h"

namespace tk {

RT_DEFINE_INTERFACE(IOverride, "tk.states::IOverride", b) {}

} // namespace tk
