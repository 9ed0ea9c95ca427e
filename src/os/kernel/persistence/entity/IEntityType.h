#pragma once

#include "os/kernel/lang/IObjectType.h"

namespace os::kernel::persistence::entity {

// The type of the rows of a relational table.
class IEntityType : public virtual os::kernel::lang::IObjectType {
    RT_INTERFACE
};

using IEntityTypePtr = std::shared_ptr<IEntityType>;

} // namespace os::kernel::persistence::entity
