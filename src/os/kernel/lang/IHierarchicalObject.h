#pragma once

#include "os/kernel/lang/IValueObject.h"
#include "rt/collections/IList.h"

namespace os::kernel::lang {

// A value object with an ordered list of children, written one element each
// into the wrapper named by the children classification (or the root).
class IHierarchicalObject : public virtual IValueObject {
    RT_INTERFACE
public:
    static inline const QString CHILDREN_CHANGE = QStringLiteral("childrenChange");

    virtual rt::IListPtr children() const = 0;
    virtual void setChildren(const rt::IListPtr& children) = 0;
    virtual QString childrenClassification() const = 0;
    virtual void setChildrenClassification(const QString& classification) = 0;
    virtual rt::IListPtr createChildren() = 0;
    virtual QString childClassification() const = 0;
    virtual void setChildClassification(const QString& classification) = 0;
    virtual IFactoryPtr childFactory() const = 0;
    virtual void setChildFactory(const rt::Value& factory) = 0;
    virtual rt::Value createChild(const rt::Value& source = rt::Value::null()) = 0;
    virtual void marshalChildren(const rt::XmlPtr& xml) = 0;
    virtual void unmarshalChildren(const rt::XmlPtr& xml) = 0;
};

} // namespace os::kernel::lang
