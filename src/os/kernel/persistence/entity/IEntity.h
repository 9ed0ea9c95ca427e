#pragma once

#include "os/kernel/lang/IDataObject.h"

namespace os::kernel::persistence::entity {

class IEntityType;

// A row of a relational table: an id, equality, cloning and copying, and its entity type.
class IEntity : public virtual os::kernel::lang::IDataObject {
    RT_INTERFACE
public:
    virtual rt::Value id() const = 0;
    virtual void setId(const rt::Value& id) = 0;
    virtual bool equals(const rt::Value& other) = 0;
    virtual std::shared_ptr<IEntityType> entityType() const = 0;
    virtual void setEntityType(const std::shared_ptr<IEntityType>& entityType) = 0;
};

using IEntityPtr = std::shared_ptr<IEntity>;

} // namespace os::kernel::persistence::entity
