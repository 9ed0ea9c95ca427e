/*
 * Registers the runtime class record of IEntityAttribute, with IAttribute as its parent interface.
 */
#include "os/kernel/persistence/entity/IEntityAttribute.h"

namespace os::kernel::persistence::entity {

RT_DEFINE_INTERFACE(IEntityAttribute, "os.kernel.persistence.entity::IEntityAttribute", b)
{
    b.implements<os::kernel::lang::IAttribute>();
}

} // namespace os::kernel::persistence::entity
