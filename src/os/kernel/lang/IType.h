#pragma once

#include "os/kernel/data/IMetadata.h"
#include "os/kernel/lang/IDataObject.h"
#include "rt/core/Object.h"

namespace os::kernel::lang {

// A type: a classification ("string", "list", "entity", ...) and, where one
// is known, the class whose new instance stands for a value of it.
class IType : public virtual IDataObject, public virtual data::IMetadata {
    RT_INTERFACE
public:
    virtual QString classification() const = 0;
    virtual void setClassification(const QString& classification) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual const rt::Class* typeClass() const = 0;
    virtual void setTypeClass(const rt::Class* typeClass) = 0;
    virtual bool isPrimitive() const = 0;
    virtual rt::Value createObject(const rt::ValueList& args = {}) = 0;
};

using ITypePtr = std::shared_ptr<IType>;

} // namespace os::kernel::lang
