#pragma once

#include "os/kernel/lang/IMetaValue.h"

namespace os::kernel::lang {

class IObjectType;

// A meta value whose data type is an object type.
class IMetaObject : public virtual IMetaValue {
    RT_INTERFACE
public:
    virtual std::shared_ptr<IObjectType> objectType() const = 0;
    virtual void setObjectType(const std::shared_ptr<IObjectType>& objectType) = 0;
};

using IMetaObjectPtr = std::shared_ptr<IMetaObject>;

} // namespace os::kernel::lang
