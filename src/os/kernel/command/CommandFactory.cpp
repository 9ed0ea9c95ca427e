/*
 * Turns class records into command objects and lists of commands into composites. The asynchronous
 * and event variants build the object through createCommand and cast it afterwards, so a class of
 * another kind is instantiated, constructor and all, before the caller gets null. The one shared
 * instance is made on the first getInstance call.
 */
#include "os/kernel/command/CommandFactory.h"

#include "os/kernel/command/ParallelCommand.h"
#include "os/kernel/command/SequenceCommand.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::command {

RT_DEFINE_CLASS(CommandFactory, "os.kernel.command::CommandFactory", b)
{
    b.base<rt::Object>().implements<ICommandFactory>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(CommandFactory::getInstance()); });
}

CommandFactory::CommandFactory() = default;
CommandFactory::~CommandFactory() = default;

std::shared_ptr<CommandFactory> CommandFactory::getInstance()
{
    static std::shared_ptr<CommandFactory> instance;
    if (!instance) {
        instance = rt::make<CommandFactory>();
        // Once this callback has emptied the static pointer, the next getInstance makes a new
        // factory; holders of the old one keep it alive through their own pointers.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

ICommandPtr CommandFactory::createCommand(const rt::Class& cls, const rt::ValueList& args)
{
    return rt::Value(cls.newInstance(args)).as<ICommand>();
}

IAsyncCommandPtr CommandFactory::createAsyncCommand(const rt::Class& cls, const rt::ValueList& args)
{
    return std::dynamic_pointer_cast<IAsyncCommand>(createCommand(cls, args));
}

IEventCommandPtr CommandFactory::createEventCommand(const rt::Class& cls, const rt::ValueList& args)
{
    return std::dynamic_pointer_cast<IEventCommand>(createCommand(cls, args));
}

ISequenceCommandPtr CommandFactory::createSequenceCommand(const QList<ICommandPtr>& commands)
{
    return rt::make<SequenceCommand>(commands);
}

IParallelCommandPtr CommandFactory::createParallelCommand(const QList<ICommandPtr>& commands)
{
    return rt::make<ParallelCommand>(commands);
}

rt::Value CommandFactory::newInstance()
{
    return rt::Value::null();
}

} // namespace os::kernel::command
