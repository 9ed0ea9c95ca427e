#pragma once

#include "os/kernel/extension/IContactContext.h"
#include "os/kernel/extension/IExtension.h"
#include "os/kernel/extension/ISystemContext.h"

namespace os::kernel::extension {

// The native extensions of the platform, by id.
class IExtensionManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    // The default extension for a null id or the default id, otherwise the
    // extension of that id, made on first request and kept.
    virtual IExtensionPtr getExtension(const QString& id = QString()) = 0;
    // The default extension's context of that name.
    virtual IExtensionContextPtr getContext(const QString& name) = 0;
    // The default extension's contexts "system" and "contact".
    virtual ISystemContextPtr systemContext() = 0;
    virtual IContactContextPtr contactContext() = 0;
};

using IExtensionManagerPtr = std::shared_ptr<IExtensionManager>;

} // namespace os::kernel::extension
