#pragma once

#include "os/kernel/lang/IProxy.h"
#include "rt/core/Array.h"

namespace os::kernel::lang {

// Answers the dynamic property access of a proxy, its owner. Every operation
// first turns a name that is not text into its text form.
class IPropertyHandler {
    RT_INTERFACE
public:
    virtual ~IPropertyHandler() = default;

    virtual IProxyPtr owner() const = 0;
    virtual void setOwner(const IProxyPtr& owner) = 0;

    // The names the proxy enumerates, as a new list.
    virtual rt::ArrayPtr getPropertyNames() = 0;
    virtual bool hasProperty(const rt::Value& name) = 0;
    virtual rt::Value getProperty(const rt::Value& name) = 0;
    virtual void setProperty(const rt::Value& name, const rt::Value& value) = 0;
    virtual bool deleteProperty(const rt::Value& name) = 0;
};

using IPropertyHandlerPtr = std::shared_ptr<IPropertyHandler>;

} // namespace os::kernel::lang
