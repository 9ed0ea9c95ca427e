/*
 * Supplies the class record of the dispatcher interface, registering no members.
 */
#include "rt/events/IEventDispatcher.h"

namespace rt {

RT_DEFINE_INTERFACE(IEventDispatcher, "rt.events::IEventDispatcher", b) {}

} // namespace rt
