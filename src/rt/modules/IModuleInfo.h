#pragma once

#include "rt/events/IEventDispatcher.h"
#include "rt/core/Value.h"

#include <QString>

#include <memory>

namespace rt {

class ModuleFactory;

// The record of one module: where it comes from, how far its load has come,
// and the factory of its main object once it is ready. A record reports
// through ModuleEvents ("progress", "setup", "ready", "error", "unload")
// that name it as their module.
class IModuleInfo : public virtual IEventDispatcher {
    RT_INTERFACE
public:
    virtual QString url() const = 0;
    virtual bool loaded() const = 0;
    virtual bool error() const = 0;
    virtual bool ready() const = 0;
    virtual bool setup() const = 0;
    // The module's factory once it is ready; null before.
    virtual std::shared_ptr<ModuleFactory> factory() const = 0;
    // A free slot for the record's user.
    virtual Value data() const = 0;
    virtual void setData(const Value& data) = 0;

    // Starts the load. The class space and security context say where the
    // module's code would go; the bytes stand for a module handed over in
    // memory; the module factory is the parent factory of the module.
    virtual void load(const Value& applicationDomain = Value(), const Value& securityDomain = Value(),
                      const Value& bytes = Value(), const Value& moduleFactory = Value()) = 0;
    virtual void unload() = 0;
    // Offers a factory under this record's address / withdraws it.
    virtual void publish(const std::shared_ptr<ModuleFactory>& factory) = 0;
    virtual void release() = 0;
};

using IModuleInfoPtr = std::shared_ptr<IModuleInfo>;

} // namespace rt
