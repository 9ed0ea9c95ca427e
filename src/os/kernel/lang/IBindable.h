#pragma once

#include "os/kernel/lang/IProxy.h"

namespace os::kernel::lang {

// A proxy that shows the properties of a wrapped object. Every one of its
// properties counts as bindable through "propertyChange".
class IBindable : public virtual IProxy {
    RT_INTERFACE
public:
    virtual rt::Value getObject() = 0;
    virtual void setObject(const rt::Value& object) = 0;
};

using IBindablePtr = std::shared_ptr<IBindable>;

} // namespace os::kernel::lang
