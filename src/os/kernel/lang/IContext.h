#pragma once

#include "os/kernel/lang/IDataObject.h"

namespace os::kernel::lang {

// A named data object in a tree of contexts; its id is its path in that tree.
class IContext : public virtual IDataObject {
    RT_INTERFACE
public:
    virtual QString id() const = 0;
    virtual void setId(const QString& id) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString scope() const = 0;
    virtual void setScope(const QString& scope) = 0;
    virtual rt::Value parent() const = 0;
    virtual void setParent(const rt::Value& parent) = 0;
};

} // namespace os::kernel::lang
