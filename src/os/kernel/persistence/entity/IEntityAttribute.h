#pragma once

#include "os/kernel/lang/IAttribute.h"

namespace os::kernel::persistence::entity {

// A column of a relational table.
class IEntityAttribute : public virtual os::kernel::lang::IAttribute {
    RT_INTERFACE
};

using IEntityAttributePtr = std::shared_ptr<IEntityAttribute>;

} // namespace os::kernel::persistence::entity
