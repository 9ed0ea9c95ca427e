/*
 * Declares the factory that CommandManager holds and delegates to, whose create methods build on
 * every call and store no reference to what they made.
 */
#pragma once

#include "os/kernel/command/ICommandFactory.h"
#include "rt/core/Object.h"

namespace os::kernel::command {

// The process-wide command factory; it keeps nothing.
class CommandFactory : public rt::Object, public virtual ICommandFactory {
    RT_OBJECT
public:
    CommandFactory();
    ~CommandFactory() override;

    static std::shared_ptr<CommandFactory> getInstance();

    ICommandPtr createCommand(const rt::Class& cls, const rt::ValueList& args = {}) override;
    // Null when the object built from the class is no asynchronous command; createEventCommand
    // answers in the same way for its own kind.
    IAsyncCommandPtr createAsyncCommand(const rt::Class& cls, const rt::ValueList& args = {}) override;
    IEventCommandPtr createEventCommand(const rt::Class& cls, const rt::ValueList& args = {}) override;
    ISequenceCommandPtr createSequenceCommand(const QList<ICommandPtr>& commands = {}) override;
    IParallelCommandPtr createParallelCommand(const QList<ICommandPtr>& commands = {}) override;
    // None: a command needs a class.
    rt::Value newInstance() override;
};

} // namespace os::kernel::command
