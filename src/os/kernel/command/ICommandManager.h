#pragma once

#include "os/kernel/command/ICommandFactory.h"

namespace os::kernel::command {

// Gives out one command per name, made from the class whose qualified name
// is prefix + name + suffix.
class ICommandManager : public virtual ICommandFactory {
    RT_INTERFACE
public:
    virtual QString prefix() const = 0;
    virtual void setPrefix(const QString& prefix) = 0;
    virtual QString suffix() const = 0;
    virtual void setSuffix(const QString& suffix) = 0;

    virtual ICommandPtr getCommand(const QString& name, const rt::ValueList& args = {}) = 0;
    virtual IAsyncCommandPtr getAsyncCommand(const QString& name, const rt::ValueList& args = {}) = 0;
    virtual IEventCommandPtr getEventCommand(const QString& name, const rt::ValueList& args = {}) = 0;
};

using ICommandManagerPtr = std::shared_ptr<ICommandManager>;

} // namespace os::kernel::command
