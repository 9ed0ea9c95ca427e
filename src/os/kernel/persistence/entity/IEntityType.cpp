/*
 * Registers the runtime class record of IEntityType, with IObjectType as its parent interface.
 */
#include "os/kernel/persistence/entity/IEntityType.h"

namespace os::kernel::persistence::entity {

RT_DEFINE_INTERFACE(IEntityType, "os.kernel.persistence.entity::IEntityType", b)
{
    b.implements<os::kernel::lang::IObjectType>();
}

} // namespace os::kernel::persistence::entity
