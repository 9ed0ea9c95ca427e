#pragma once

#include "os/kernel/lang/IHierarchicalObject.h"

namespace os::ui::domain {

// A record addressed by a name within a domain; `uri` is its full address,
// `id` the address without the domain.
class IDomainizable : public virtual kernel::lang::IHierarchicalObject {
    RT_INTERFACE
public:
    virtual QString uri() const = 0;
    virtual QString id() const = 0;
    virtual QString domain() const = 0;
    virtual void setDomain(const QString& domain) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
};

} // namespace os::ui::domain
