// The class records of this folder's interfaces.
#include "os/kernel/persistence/entity/IEntity.h"
#include "os/kernel/persistence/entity/IEntityAttribute.h"
#include "os/kernel/persistence/entity/IEntityType.h"
#include "rt/core/Class.h"

namespace os::kernel::persistence::entity {

RT_DEFINE_INTERFACE(IEntity, "os.kernel.persistence.entity::IEntity", b)
{
    // Repeats the C++ base of IEntity for the runtime's class record; a change of base has to be
    // made in both places.
    b.implements<os::kernel::lang::IDataObject>();
}

RT_DEFINE_INTERFACE(IEntityAttribute, "os.kernel.persistence.entity::IEntityAttribute", b)
{
    // The record's parent has to follow the base in the class declaration.
    b.implements<os::kernel::lang::IAttribute>();
}

RT_DEFINE_INTERFACE(IEntityType, "os.kernel.persistence.entity::IEntityType", b)
{
    // Likewise tied to the declared base, here IObjectType.
    b.implements<os::kernel::lang::IObjectType>();
}

} // namespace os::kernel::persistence::entity
