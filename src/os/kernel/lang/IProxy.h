#pragma once

#include "rt/events/IEventDispatcher.h"

#include <memory>

namespace os::kernel::lang {

class IPropertyHandler;
class IInvocationHandler;

// An event source whose dynamic property access goes to a property handler
// and whose calls of undeclared methods go to an invocation handler.
class IProxy : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual std::shared_ptr<IPropertyHandler> getPropertyHandler() = 0;
    virtual void setPropertyHandler(const std::shared_ptr<IPropertyHandler>& handler) = 0;
    virtual std::shared_ptr<IInvocationHandler> getInvocationHandler() = 0;
    virtual void setInvocationHandler(const std::shared_ptr<IInvocationHandler>& handler) = 0;
};

using IProxyPtr = std::shared_ptr<IProxy>;

} // namespace os::kernel::lang
