// The class records of this folder's interfaces.
#include "rt/events/IEventDispatcher.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IEventDispatcher, "rt.events::IEventDispatcher", b) {}

} // namespace rt
