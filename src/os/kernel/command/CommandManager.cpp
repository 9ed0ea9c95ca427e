/*
 * Finds, builds and caches commands by name. A get method asks cached for the name; on a miss
 * classFor resolves the class, the shared CommandFactory builds the object, and the result goes
 * into one table used for all three kinds. For an event command the build step also adds a
 * listener to the global event manager. The create methods pass straight to the factory and leave
 * the table alone.
 */
#include "os/kernel/command/CommandManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/command/CommandFactory.h"
#include "os/kernel/lang/IEventManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::command {

RT_DEFINE_CLASS(CommandManager, "os.kernel.command::CommandManager", b)
{
    b.base<rt::Object>()
        .implements<ICommandManager>()
        .noFactory()
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(CommandManager::getInstance()); })
        .property("prefix", &CommandManager::prefix, &CommandManager::setPrefix)
        .property("suffix", &CommandManager::suffix, &CommandManager::setSuffix);
}

CommandManager::CommandManager() : m_factory(CommandFactory::getInstance()) {}

CommandManager::~CommandManager() = default;

std::shared_ptr<CommandManager> CommandManager::getInstance()
{
    static std::shared_ptr<CommandManager> instance;
    if (!instance) {
        instance = rt::make<CommandManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

const rt::Class& CommandManager::classFor(const QString& name) const
{
    // With no prefix and the default suffix the name "Open" looks up "OpenCommand"; the prefix
    // "app::" makes it "app::OpenCommand". The table is keyed by the bare name, so a later change
    // of prefix or suffix leaves cached names with their old command.
    return rt::ClassRegistry::instance().get(m_prefix + name + m_suffix);
}

template <class I, class Make>
std::shared_ptr<I> CommandManager::cached(const QString& name, Make make)
{
    // A hit ignores the arguments of the new call, and a failed cast gives null without replacing
    // the entry.
    if (const auto found = m_commands.constFind(name); found != m_commands.constEnd())
        return std::dynamic_pointer_cast<I>(*found);
    std::shared_ptr<I> command = make(classFor(name));
    // A null result is not stored, so a later call for the name builds again.
    if (command)
        m_commands.insert(name, command);
    return command;
}

ICommandPtr CommandManager::getCommand(const QString& name, const rt::ValueList& args)
{
    return cached<ICommand>(name, [&](const rt::Class& cls) { return m_factory->createCommand(cls, args); });
}

IAsyncCommandPtr CommandManager::getAsyncCommand(const QString& name, const rt::ValueList& args)
{
    return cached<IAsyncCommand>(name, [&](const rt::Class& cls) { return m_factory->createAsyncCommand(cls, args); });
}

IEventCommandPtr CommandManager::getEventCommand(const QString& name, const rt::ValueList& args)
{
    // This runs only on a miss, so asking again for a cached name adds no second listener.
    return cached<IEventCommand>(name, [&](const rt::Class& cls) {
        IEventCommandPtr command = m_factory->createEventCommand(cls, args);
        if (command) {
            // The cache keeps the command; the bus refers to it only weakly.
            IEventCommand* handler = command.get();
            // The cross-cast finds the rt::Object behind the interface, to which the listener is
            // bound. The lambda holds a plain pointer, since a shared one would make the listener
            // an owner of the command.
            Kernel::eventManager()->addEventListener(
                name, rt::Listener::bound(dynamic_cast<const rt::Object*>(handler),
                                          [handler](const rt::EventPtr& event) { handler->handle(event); }));
        }
        return command;
    });
}

ICommandPtr CommandManager::createCommand(const rt::Class& cls, const rt::ValueList& args)
{
    return m_factory->createCommand(cls, args);
}

IAsyncCommandPtr CommandManager::createAsyncCommand(const rt::Class& cls, const rt::ValueList& args)
{
    return m_factory->createAsyncCommand(cls, args);
}

IEventCommandPtr CommandManager::createEventCommand(const rt::Class& cls, const rt::ValueList& args)
{
    return m_factory->createEventCommand(cls, args);
}

ISequenceCommandPtr CommandManager::createSequenceCommand(const QList<ICommandPtr>& commands)
{
    return m_factory->createSequenceCommand(commands);
}

IParallelCommandPtr CommandManager::createParallelCommand(const QList<ICommandPtr>& commands)
{
    return m_factory->createParallelCommand(commands);
}

rt::Value CommandManager::newInstance()
{
    return m_factory->newInstance();
}

} // namespace os::kernel::command
