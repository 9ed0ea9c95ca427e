// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "rt/ioc/IApplicationContext.h"
#include "rt/ioc/IApplicationContextAware.h"

namespace rt::ioc {

RT_DEFINE_INTERFACE(IApplicationContext, "rt.ioc::IApplicationContext", b)
{
    b.implements<IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IApplicationContextAware, "rt.ioc::IApplicationContextAware", b) {}

} // namespace rt::ioc
