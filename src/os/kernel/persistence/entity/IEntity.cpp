/*
 * Registers the runtime class record of IEntity, with IDataObject as its parent interface.
 */
#include "os/kernel/persistence/entity/IEntity.h"

namespace os::kernel::persistence::entity {

RT_DEFINE_INTERFACE(IEntity, "os.kernel.persistence.entity::IEntity", b)
{
    b.implements<os::kernel::lang::IDataObject>();
}

} // namespace os::kernel::persistence::entity
