#pragma once

#include "os/kernel/lang/IProxy.h"

namespace os::kernel::lang {

// Answers the calls of methods that a proxy, its owner, does not declare.
class IInvocationHandler {
    RT_INTERFACE
public:
    virtual ~IInvocationHandler() = default;

    virtual IProxyPtr owner() const = 0;
    virtual void setOwner(const IProxyPtr& owner) = 0;

    // The result of the call; an error when the name holds nothing callable.
    virtual rt::Value callProperty(const rt::Value& name, const rt::ValueList& args) = 0;
};

using IInvocationHandlerPtr = std::shared_ptr<IInvocationHandler>;

} // namespace os::kernel::lang
