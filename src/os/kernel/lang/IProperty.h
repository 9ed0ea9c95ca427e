#pragma once

#include "os/kernel/lang/IMetaValue.h"

namespace os::kernel::lang {

// One property of an owner object, read and written in the owner.
class IProperty : public virtual IMetaValue {
    RT_INTERFACE
public:
    virtual rt::Value owner() const = 0;
    virtual void setOwner(const rt::Value& owner) = 0;
};

using IPropertyPtr = std::shared_ptr<IProperty>;

} // namespace os::kernel::lang
