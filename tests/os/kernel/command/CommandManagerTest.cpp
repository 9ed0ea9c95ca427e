/*
 * Checks how the command manager turns a name into a command, caches it, and puts event commands
 * on the kernel's event bus. Two small command classes are registered with the runtime first, so
 * that the tests can ask for them by the shortened names PING and PLAIN. The tests then watch an
 * event from two sides: the list a command keeps of what it handled, and the log of an ordinary
 * bus listener. The order of calls matters, because the getter that first makes a command decides
 * whether that command is on the bus.
 */
#include "os/kernel/command/CommandManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/command/AsyncCommand.h"
#include "os/kernel/command/Command.h"
#include "os/kernel/command/IEventCommand.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/IEventManager.h"
#include "rt/core/Class.h"

#include <gtest/gtest.h>

namespace kerneltest::commands {

// An event command that records the events its handle receives.
class PingCommand : public os::kernel::command::AsyncCommand, public virtual os::kernel::command::IEventCommand {
    RT_OBJECT
public:
    rt::Value handle(const rt::EventPtr& event) override
    {
        handled.append(event);
        return AsyncCommand::handle(event);
    }
    QList<rt::EventPtr> handled;
};

// A plain command: no event command.
class PlainCommand : public os::kernel::command::Command {
    RT_OBJECT
};

// The class name has to fit the lookup name: PING with the suffix "Command" reads
// kerneltest.commands.PingCommand and must find this class. Renaming only one of the two breaks
// the lookup.
RT_DEFINE_CLASS(PingCommand, "kerneltest.commands::PingCommand", b)
{
    b.base<os::kernel::command::AsyncCommand>().implements<os::kernel::command::IEventCommand>();
}

RT_DEFINE_CLASS(PlainCommand, "kerneltest.commands::PlainCommand", b)
{
    b.base<os::kernel::command::Command>();
}

} // namespace kerneltest::commands

namespace {

using namespace os::kernel;
using command::CommandManager;
using event::CommandEvent;
using kerneltest::commands::PingCommand;

const QString PING = QStringLiteral("kerneltest.commands.Ping");
const QString PLAIN = QStringLiteral("kerneltest.commands.Plain");

struct CommandManagerTest : kerneltest::KernelTest {
    void SetUp() override
    {
        KernelTest::SetUp();
        // Needed before a test asks for a command by name, because a name that finds no class
        // makes the manager throw.
        rt::registerClasses<PingCommand, kerneltest::commands::PlainCommand>();
    }
    std::shared_ptr<command::ICommandManager> manager() { return Kernel::commandManager(); }

    // Events of a type that reach other listeners of the bus.
    QStringList busLog;
    void listenOnBus(const QString& type)
    {
        // The listener keeps a bare pointer to the fixture, so it may be called only while the
        // fixture lives.
        Kernel::eventManager()->addEventListener(
            type, rt::Listener::function([this](const rt::EventPtr& e) { busLog.append(e->type()); }));
    }
};

TEST_F(CommandManagerTest, TheKernelHandsOutTheSingletons)
{
    EXPECT_EQ(Kernel::commandManager(), CommandManager::getInstance());
    EXPECT_EQ(lang::Runtime::getInstance()->commandManager(), CommandManager::getInstance());
    // PING and PLAIN build on these defaults: "Command" is added at the end of a name and nothing
    // in front.
    EXPECT_EQ(CommandManager::getInstance()->suffix(), "Command");
    EXPECT_TRUE(CommandManager::getInstance()->prefix().isEmpty());
}

TEST_F(CommandManagerTest, ANameIsLookedUpWithPrefixAndSuffixAndCachedOnce)
{
    const auto first = manager()->getCommand(PLAIN);
    EXPECT_TRUE(std::dynamic_pointer_cast<kerneltest::commands::PlainCommand>(first));
    EXPECT_EQ(manager()->getCommand(PLAIN), first);

    // Now "PlainCommand" becomes kerneltest.commands.PlainCommand, the same class that PLAIN finds
    // with the default suffix.
    manager()->setPrefix("kerneltest.commands.");
    manager()->setSuffix("");
    EXPECT_TRUE(std::dynamic_pointer_cast<kerneltest::commands::PlainCommand>(manager()->getCommand("PlainCommand")));
}

TEST_F(CommandManagerTest, UnknownNamesAndOtherKindsCacheNothing)
{
    // A name without a class throws, while a class of the wrong kind, as below, gives null.
    // Callers have to handle both.
    EXPECT_THROW(manager()->getCommand("kerneltest.commands.Missing"), rt::ClassNotFoundError);
    // A class of another kind: none, and neither cached nor registered.
    EXPECT_EQ(manager()->getEventCommand(PLAIN), nullptr);
    EXPECT_EQ(manager()->getAsyncCommand(PLAIN), nullptr);
    // getCommand takes a command of either kind, so it makes and caches the instance that the next
    // typed request must refuse without replacing it.
    const auto plain = manager()->getCommand(PLAIN);
    ASSERT_TRUE(plain);
    // The one cached command is of another kind than asked for.
    EXPECT_EQ(manager()->getAsyncCommand(PLAIN), nullptr);
    EXPECT_EQ(manager()->getCommand(PLAIN), plain);
}

TEST_F(CommandManagerTest, AnEventCommandIsRegisteredOnTheBusOnce)
{
    const auto command = manager()->getEventCommand(PING);
    ASSERT_TRUE(command);
    EXPECT_EQ(manager()->getEventCommand(PING), command);
    // The event type is the same text as the command name, which is how the bus finds the command.
    // A count of 1 shows that the second request above added no second delivery.
    Kernel::eventManager()->dispatchEvent(rt::makeEvent<rt::Event>(PING));
    EXPECT_EQ(std::dynamic_pointer_cast<PingCommand>(command)->handled.size(), 1);
}

TEST_F(CommandManagerTest, ACommandCachedByGetCommandIsNotRegisteredLater)
{
    const auto command = manager()->getCommand(PING);
    // Registration belongs to the making of a command by getEventCommand. Here getCommand made it
    // first, so the cached instance comes back unregistered and the event below does not reach it.
    EXPECT_EQ(manager()->getEventCommand(PING), command);
    Kernel::eventManager()->dispatchEvent(rt::makeEvent<rt::Event>(PING));
    EXPECT_TRUE(std::dynamic_pointer_cast<PingCommand>(command)->handled.isEmpty());
}

TEST_F(CommandManagerTest, DispatchSendsTheEventToItsEventCommandThroughTheBus)
{
    listenOnBus(PING);
    auto event = rt::makeEvent<CommandEvent>(PING, 1);
    // This is the first use of PING in the test, so dispatch itself has to make and register the
    // command. The getEventCommand below must return that same instance, as a new one would have
    // an empty list.
    EXPECT_TRUE(event->dispatch());
    const auto command = std::dynamic_pointer_cast<PingCommand>(manager()->getEventCommand(PING));
    ASSERT_EQ(command->handled.size(), 1);
    EXPECT_EQ(command->handled[0], event);
    EXPECT_EQ(busLog, QStringList{PING});
}

TEST_F(CommandManagerTest, DispatchOfATypeWithoutAnEventCommandSendsNothing)
{
    listenOnBus(PLAIN);
    // PLAIN does find a class, but no event command, so dispatch answers false and leaves the bus
    // alone.
    EXPECT_FALSE(rt::makeEvent<CommandEvent>(PLAIN)->dispatch());
    EXPECT_TRUE(busLog.isEmpty());
    EXPECT_THROW(rt::makeEvent<CommandEvent>("kerneltest.commands.Missing")->dispatch(), rt::ClassNotFoundError);
}

TEST_F(CommandManagerTest, FactoryMakesWithArgumentsAndComposites)
{
    const auto& cls = command::Command::staticClass();
    // The list holds the constructor arguments, so "named" arrives as the name of the new command.
    const auto made = manager()->createCommand(cls, {"named"});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "named");
    EXPECT_EQ(manager()->createAsyncCommand(cls), nullptr);
    EXPECT_EQ(manager()->createSequenceCommand({made})->numCommands(), 1);
    EXPECT_EQ(manager()->createParallelCommand()->kind(), command::CompositeKind::Parallel);
    EXPECT_TRUE(manager()->newInstance().isNull());
    EXPECT_NE(manager()->createCommand(cls), manager()->createCommand(cls)); // nothing cached
}

} // namespace
