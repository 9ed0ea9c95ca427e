#pragma once

#include "os/kernel/lang/IType.h"

namespace os::kernel::lang {

class IObjectType;

// A named member of an object type: a type with a position and a value.
class IAttribute : public virtual IType {
    RT_INTERFACE
public:
    virtual std::shared_ptr<IObjectType> ownerType() const = 0;
    virtual void setOwnerType(const std::shared_ptr<IObjectType>& ownerType) = 0;
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    virtual rt::Value value() const = 0;
    virtual void setValue(const rt::Value& value) = 0;
    // A new Property of the object named after this attribute, typed by it.
    virtual rt::Value createObjectProperty(const rt::Value& object) = 0;
};

using IAttributePtr = std::shared_ptr<IAttribute>;

} // namespace os::kernel::lang
