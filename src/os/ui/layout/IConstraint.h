#pragma once

#include "os/kernel/data/IXmlAware.h"
#include "os/ui/layout/IConstrainable.h"

namespace os::ui::layout {

// The constraint record of one element in its layout: its geometry, its id
// and name, and the container laid out; read from and written to XML.
class IConstraint : public virtual IConstrainable, public virtual kernel::data::IXmlAware {
    RT_INTERFACE
public:
    virtual QString id() const = 0;
    virtual void setId(const QString& id) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual rt::Value layoutTarget() const = 0;
    virtual void setLayoutTarget(const rt::Value& layoutTarget) = 0;
};

using IConstraintPtr = std::shared_ptr<IConstraint>;

} // namespace os::ui::layout
