#pragma once

#include "os/kernel/lang/IInitializable.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::extension {

// One named context of a native extension: it calls the native side's
// functions by name and announces the native side's events on itself.
class IExtensionContext : public virtual rt::IEventDispatcher, public virtual lang::IInitializable {
    RT_INTERFACE
public:
    // Id of the extension this context belongs to.
    virtual QString extension() const = 0;
    virtual void setExtension(const QString& extension) = 0;
    // The context's name within its extension.
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    // Data shared with the native side.
    virtual rt::Value scriptData() const = 0;
    virtual void setScriptData(const rt::Value& data) = 0;

    // Calls the native function of that name and answers its result.
    virtual rt::Value call(const QString& name, const rt::ValueList& args = {}) = 0;
};

using IExtensionContextPtr = std::shared_ptr<IExtensionContext>;

} // namespace os::kernel::extension
