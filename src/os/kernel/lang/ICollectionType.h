#pragma once

#include "os/kernel/lang/IType.h"

namespace os::kernel::lang {

// A type of collections, naming the type of the members.
class ICollectionType : public virtual IType {
    RT_INTERFACE
public:
    virtual std::shared_ptr<IType> childType() const = 0;
    virtual void setChildType(const std::shared_ptr<IType>& childType) = 0;
};

using ICollectionTypePtr = std::shared_ptr<ICollectionType>;

} // namespace os::kernel::lang
