/*
 * Registers the context interface as one that also includes IEventDispatcher.
 */
#include "rt/ioc/IApplicationContext.h"

namespace rt::ioc {

RT_DEFINE_INTERFACE(IApplicationContext, "rt.ioc::IApplicationContext", b)
{
    b.implements<IEventDispatcher>();
}

} // namespace rt::ioc
