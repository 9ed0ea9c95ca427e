#pragma once

#include "os/kernel/command/IEventCommand.h"
#include "os/kernel/command/IParallelCommand.h"
#include "os/kernel/command/ISequenceCommand.h"
#include "rt/core/IFactory.h"

#include <QList>

namespace os::kernel::command {

// Makes commands of a class with constructor arguments, and composites of commands.
class ICommandFactory : public virtual rt::IFactory {
    RT_INTERFACE
public:
    // A new instance of the class made with the arguments; null when it is no command.
    virtual ICommandPtr createCommand(const rt::Class& cls, const rt::ValueList& args = {}) = 0;
    // The same, null when the instance is not of the kind asked for.
    virtual IAsyncCommandPtr createAsyncCommand(const rt::Class& cls, const rt::ValueList& args = {}) = 0;
    virtual IEventCommandPtr createEventCommand(const rt::Class& cls, const rt::ValueList& args = {}) = 0;
    virtual ISequenceCommandPtr createSequenceCommand(const QList<ICommandPtr>& commands = {}) = 0;
    virtual IParallelCommandPtr createParallelCommand(const QList<ICommandPtr>& commands = {}) = 0;
};

using ICommandFactoryPtr = std::shared_ptr<ICommandFactory>;

} // namespace os::kernel::command
