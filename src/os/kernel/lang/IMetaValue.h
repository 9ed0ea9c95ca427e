/*
 * Joins a name, a label, a type and a value to the data object contract.
 */
#pragma once

#include "os/kernel/lang/IDataObject.h"

namespace os::kernel::lang {

// Declared only, since shared pointers need no full type here; code that calls into the type must
// include its header.
class IType;

// A named, typed value that is also an XML-backed record.
class IMetaValue : public virtual IDataObject {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    // The type as text, beside dataType(), which gives an object.
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual std::shared_ptr<IType> dataType() const = 0;
    virtual void setDataType(const std::shared_ptr<IType>& dataType) = 0;
    virtual rt::Value value() const = 0;
    virtual void setValue(const rt::Value& value) = 0;
};

using IMetaValuePtr = std::shared_ptr<IMetaValue>;

} // namespace os::kernel::lang
