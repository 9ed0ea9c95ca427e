#pragma once

#include "os/kernel/command/IAsyncCommand.h"

namespace os::kernel::command {

class ICompositeCommand;
using ICompositeCommandPtr = std::shared_ptr<ICompositeCommand>;

// How the children of a composite run: one after another, or all at once.
enum class CompositeKind { Sequence, Parallel };

// An asynchronous command that runs child commands before its own execute
// step, which comes last as its completion.
class ICompositeCommand : public virtual IAsyncCommand {
    RT_INTERFACE
public:
    virtual CompositeKind kind() const = 0;
    virtual void setKind(CompositeKind kind) = 0;
    virtual int numCommands() const = 0;

    // A null command raises "The command argument must not be null".
    virtual ICompositeCommandPtr addCommand(const ICommandPtr& command) = 0;
    // An index at or past the end appends.
    virtual ICompositeCommandPtr addCommandAt(const ICommandPtr& command, int index) = 0;
    // The generic command that runs an instance of the operation class made
    // with the arguments.
    virtual ICompositeCommandPtr addOperation(const rt::Value& operationClass, const rt::ValueList& args = {}) = 0;
    virtual ICompositeCommandPtr addOperationAt(const rt::Value& operationClass, int index,
                                                const rt::ValueList& args = {}) = 0;
    // A null command raises "asyncCommand argument must not be null"; one that
    // is not a child changes nothing.
    virtual ICompositeCommandPtr removeCommand(const ICommandPtr& command) = 0;
};

} // namespace os::kernel::command
