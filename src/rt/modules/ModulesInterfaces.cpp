// The class records of this folder's interfaces.
#include "rt/modules/IModuleInfo.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IModuleInfo, "rt.modules::IModuleInfo", b)
{
    b.implements<IEventDispatcher>();
}

} // namespace rt
