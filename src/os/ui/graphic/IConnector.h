#pragma once

#include "os/kernel/lang/IHomeAware.h"
#include "os/ui/mvc/view/IMetamodelAware.h"

namespace os::ui::graphic {

// A line drawn between two components of a content, its `source` and its
// `target`. The connector is itself a display object: its name is the
// display object's. Its metamodel (made on first read) names the two ends
// by the names of the components (`source`, `target`) and carries the
// connector's own `name`; `home` is the component it belongs to.
//
// The ends are seen, not owned: the content that holds the connector holds
// the components too.
class IConnector : public virtual mvc::view::IMetamodelAware, public virtual kernel::lang::IHomeAware {
    RT_INTERFACE
public:
    virtual rt::ObjectPtr source() const = 0;
    virtual void setSource(const rt::ObjectPtr& source) = 0;
    virtual rt::ObjectPtr target() const = 0;
    virtual void setTarget(const rt::ObjectPtr& target) = 0;
};

using IConnectorPtr = std::shared_ptr<IConnector>;

} // namespace os::ui::graphic
