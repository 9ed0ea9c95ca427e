#pragma once

#include "os/ui/category/ICategorizable.h"
#include "rt/collections/IList.h"

namespace os::ui::component {

// The client's description of a connector that the application server runs.
class IComponent : public virtual category::ICategorizable {
    RT_INTERFACE
public:
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual rt::IListPtr interfaces() const = 0;
    virtual void setInterfaces(const rt::IListPtr& interfaces) = 0;
};

} // namespace os::ui::component
