#pragma once

#include "rt/events/IEventDispatcher.h"

namespace os::kernel::core {

// Something with a name; a change of the name is announced by "propertyChange".
class IScope : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
};

} // namespace os::kernel::core
