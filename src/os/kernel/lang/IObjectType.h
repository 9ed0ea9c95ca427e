#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IType.h"
#include "rt/collections/IList.h"

#include <QStringList>

namespace os::kernel::lang {

class IAttribute;

// A type with a class name and an ordered list of named attributes; every
// lookup by name takes the first attribute of that name.
class IObjectType : public virtual IType {
    RT_INTERFACE
public:
    virtual QString className() const = 0;
    virtual void setClassName(const QString& className) = 0;
    virtual IFactoryPtr attributeFactory() const = 0;
    virtual void setAttributeFactory(const rt::Value& factory) = 0;
    virtual std::shared_ptr<IAttribute> createAttribute() = 0;
    virtual rt::IListPtr attributes() const = 0;
    virtual QStringList getAttributeNames() const = 0;
    virtual bool hasAttribute(const QString& name) const = 0;
    virtual std::shared_ptr<IAttribute> getAttribute(const QString& name) const = 0;
    virtual std::shared_ptr<IAttribute> addAttribute(const std::shared_ptr<IAttribute>& attribute) = 0;
    virtual std::shared_ptr<IAttribute> removeAttribute(const QString& name) = 0;
    virtual rt::Value getProperties(const rt::Value& object, const rt::Value& include = rt::Value::null(),
                                    const rt::Value& exclude = rt::Value::null()) = 0;
};

using IObjectTypePtr = std::shared_ptr<IObjectType>;

} // namespace os::kernel::lang
