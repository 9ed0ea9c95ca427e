#pragma once

#include "os/kernel/extension/IExtensionContext.h"

namespace os::kernel::extension {

// A native extension: its contexts by name.
class IExtension : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual QString id() const = 0;
    virtual void setId(const QString& id) = 0;
    // The context of that name, made on first request (as an instance of
    // `contextClass` when one is given) and answered again for every later
    // request of the same name.
    virtual IExtensionContextPtr getContext(const QString& name, const rt::Class* contextClass = nullptr) = 0;
};

using IExtensionPtr = std::shared_ptr<IExtension>;

} // namespace os::kernel::extension
