/*
 * Exercises the events that go with commands: their payloads, their clones and where their values
 * live. A command event carrying an asynchronous command passes reads and writes on to that
 * command, while with a plain command or none it keeps the values in itself. Data events are also
 * dispatchers, announcing changes of their own context. Clones differ by class in what they keep,
 * which matters to code that passes a copy on.
 */
#include "os/kernel/event/CommandEvent.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/command/AsyncCommand.h"
#include "os/kernel/command/Command.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/DataEvent.h"
#include "os/kernel/event/FaultEvent.h"
#include "os/kernel/event/TimeoutEvent.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"

#include <gtest/gtest.h>

namespace {

using namespace os::kernel;
using event::ActionEvent;
using event::CommandEvent;
using event::DataEvent;
using event::FaultEvent;
using event::TimeoutEvent;

// SetUp runs before each test, so registerKernelClasses has to tolerate repeated calls in one
// process.
struct CommandEventTest : ::testing::Test {
    void SetUp() override { registerKernelClasses(); }
};

TEST_F(CommandEventTest, DataEventKeepsBothPayloadsAndAnnouncesContextChanges)
{
    // The arguments after the type are data and then context; both flags default to false.
    auto e = rt::makeEvent<DataEvent>("x", 1, "a");
    EXPECT_EQ(e->data().toInt(), 1);
    EXPECT_EQ(e->context().toString(), "a");
    EXPECT_FALSE(e->bubbles());
    EXPECT_FALSE(e->cancelable());

    QList<std::shared_ptr<rt::PropertyChangeEvent>> changes;
    e->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, rt::Listener::function([&](const rt::EventPtr& c) {
                            changes.append(std::dynamic_pointer_cast<rt::PropertyChangeEvent>(c));
                        }));
    e->setContext("b");
    e->setContext("b");
    // The second setContext("b") finds the same value and announces nothing, so one event is
    // expected from two calls.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]->property.toString(), "context");
    EXPECT_EQ(changes[0]->newValue.toString(), "b");
    // The event's own dispatcher names the event as target.
    EXPECT_EQ(changes[0]->targetObject(), e.get());

    auto copy = std::dynamic_pointer_cast<DataEvent>(e->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data().toInt(), 1);
    // The clone takes the context of the moment, "b", not the "a" given at construction.
    EXPECT_EQ(copy->context().toString(), "b");
}

TEST_F(CommandEventTest, AnEventDispatchedOnADataEventNobodyWatchesStillNamesItAsTarget)
{
    auto source = rt::makeEvent<DataEvent>("x");
    auto sent = rt::makeEvent<rt::Event>("y");
    // With no listener the dispatch still returns true, as nothing cancelled it, and still sets
    // the target.
    EXPECT_TRUE(source->dispatchEvent(sent));
    EXPECT_EQ(sent->targetObject(), source.get());
    // A null event is refused with a TypeError instead of being ignored.
    EXPECT_THROW(source->dispatchEvent(nullptr), rt::TypeError);
}

TEST_F(CommandEventTest, EventsAreOpenRecords)
{
    for (const rt::EventPtr& e :
         {rt::EventPtr(rt::makeEvent<DataEvent>("x")), rt::EventPtr(rt::makeEvent<CommandEvent>("x")),
          rt::EventPtr(rt::makeEvent<ActionEvent>("x")), rt::EventPtr(rt::makeEvent<FaultEvent>("x"))}) {
        // Reading a name that was never written gives undefined and does not throw; writing it
        // then creates the entry on that one event.
        EXPECT_TRUE(e->readProperty("neverAttached").isUndefined()) << e->getClass().qualifiedName().toStdString();
        e->writeProperty("attached", 3);
        EXPECT_EQ(e->readProperty("attached").toInt(), 3);
    }
}

TEST_F(CommandEventTest, ValuesReadThroughToTheAsynchronousCommand)
{
    auto command = rt::make<command::AsyncCommand>("c", "B");
    // The command's context "B" wins over the "A" passed to the event, because the context is read
    // from the asynchronous command.
    auto e = rt::makeEvent<CommandEvent>(CommandEvent::RESULT, rt::Value::null(), "A", command);
    EXPECT_EQ(e->context().toString(), "B");
    command->setContext("C");
    EXPECT_EQ(e->context().toString(), "C");

    // Each setter writes through to the command, which is why the checks below read the command
    // and not the event.
    e->setResult(5);
    e->setFault("f");
    e->setProgress(3);
    e->setTotal(10);
    // The timeout is signed and accepts -1, whereas progress and total are compared as unsigned
    // numbers.
    e->setTimeout(-1);
    e->setContext("D");
    EXPECT_EQ(command->result().toInt(), 5);
    EXPECT_EQ(command->fault().toString(), "f");
    EXPECT_EQ(command->progress(), 3u);
    EXPECT_EQ(command->total(), 10u);
    EXPECT_EQ(command->timeout(), -1);
    EXPECT_EQ(command->context().toString(), "D");
    // The cast picks the interface part of the command, so that both sides point at the same base
    // subobject.
    EXPECT_EQ(e->asyncCommand().get(), static_cast<command::IAsyncCommand*>(command.get()));

    // The command's values of the moment, not those of the event's making.
    command->setResult(6);
    EXPECT_EQ(e->result().toInt(), 6);
    // Reading by name takes the same path to the command as the getter does.
    EXPECT_EQ(e->readProperty("result").toInt(), 6);
}

TEST_F(CommandEventTest, WithoutAnAsynchronousCommandValuesStayInTheEvent)
{
    auto plain = rt::make<command::Command>("p");
    // Having no command and having one that is not asynchronous must behave alike: asyncCommand()
    // is null for both, so the event's own slots are used.
    for (const command::ICommandPtr& carried : {command::ICommandPtr(), command::ICommandPtr(plain)}) {
        auto e = rt::makeEvent<CommandEvent>(CommandEvent::EXECUTE, rt::Value::null(), "A", carried);
        EXPECT_EQ(e->asyncCommand(), nullptr);
        EXPECT_EQ(e->command(), carried);
        EXPECT_EQ(e->context().toString(), "A");
        e->setResult(5);
        e->setFault("f");
        e->setProgress(3);
        e->setTotal(10);
        e->setTimeout(7);
        e->setContext("B");
        EXPECT_EQ(e->result().toInt(), 5);
        EXPECT_EQ(e->fault().toString(), "f");
        EXPECT_EQ(e->progress(), 3u);
        EXPECT_EQ(e->total(), 10u);
        EXPECT_EQ(e->timeout(), 7);
        EXPECT_EQ(e->context().toString(), "B");
    }
    // The plain command took no part in the writes: its context is still unset although the
    // event's went from "A" to "B".
    EXPECT_TRUE(plain->context().isNullish());
}

TEST_F(CommandEventTest, CommandEventClonesItsOwnSlotsButActionEventDoesNot)
{
    // No command is attached, so result and progress sit in the event's slots, and the clone has
    // to copy them explicitly.
    auto commandEvent = rt::makeEvent<CommandEvent>("x", 1, "ctx");
    commandEvent->setResult(5);
    commandEvent->setProgress(2);
    auto commandCopy = std::dynamic_pointer_cast<CommandEvent>(commandEvent->clone());
    ASSERT_TRUE(commandCopy);
    EXPECT_EQ(commandCopy->result().toInt(), 5);
    EXPECT_EQ(commandCopy->progress(), 2u);
    EXPECT_EQ(commandCopy->data().toInt(), 1);
    EXPECT_EQ(commandCopy->context().toString(), "ctx");

    auto actionEvent = rt::makeEvent<ActionEvent>("x", 1, "ctx");
    actionEvent->setResult(5);
    auto actionCopy = std::dynamic_pointer_cast<ActionEvent>(actionEvent->clone());
    ASSERT_TRUE(actionCopy);
    // An action event's clone drops the result yet keeps the context. Code that needs the result
    // must read it from the original event.
    EXPECT_TRUE(actionCopy->result().isNullish());
    EXPECT_EQ(actionCopy->context().toString(), "ctx");
}

TEST_F(CommandEventTest, ActionOfAnEventIsItsCommandOnlyWhenThatIsAnAction)
{
    auto e = rt::makeEvent<ActionEvent>("x");
    // An AsyncCommand is a command but not an action, so command() returns it while action() gives
    // null instead of a wrong cast.
    e->setCommand(rt::make<command::AsyncCommand>());
    EXPECT_NE(e->command(), nullptr);
    EXPECT_EQ(e->action(), nullptr);
}

TEST_F(CommandEventTest, FaultEventCarriesTheFaultAsDataAndClonesIntoADataEvent)
{
    auto e = rt::makeEvent<FaultEvent>(FaultEvent::FAULT, "boom");
    EXPECT_EQ(e->data().toString(), "boom");
    EXPECT_TRUE(e->context().isNullish());
    EXPECT_FALSE(e->bubbles());
    EXPECT_FALSE(e->cancelable());
    const rt::EventPtr copy = e->clone();
    // Comparing class descriptions checks the exact class, which a dynamic cast to DataEvent would
    // not, since a derived class would pass too. The copy is a DataEvent, so handlers of copies
    // should read data() and not expect a FaultEvent.
    EXPECT_EQ(&copy->getClass(), &DataEvent::staticClass());
    EXPECT_EQ(std::static_pointer_cast<DataEvent>(copy)->data().toString(), "boom");
}

TEST_F(CommandEventTest, TimeoutEventHasNoPayload)
{
    auto e = rt::makeEvent<TimeoutEvent>(TimeoutEvent::TIMEOUT, true, true);
    // The event has no data base class at all, so data and context read as undefined, like any
    // unknown name, and not as null.
    EXPECT_EQ(dynamic_cast<rt::DataEvent*>(e.get()), nullptr);
    EXPECT_TRUE(e->readProperty("data").isUndefined());
    EXPECT_TRUE(e->readProperty("context").isUndefined());
    const rt::EventPtr copy = e->clone();
    EXPECT_EQ(&copy->getClass(), &TimeoutEvent::staticClass());
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
}

TEST_F(CommandEventTest, ClassesAreRegisteredUnderTheirNames)
{
    // The registry is searched by fully dotted names, and interfaces are entered there as well as
    // classes.
    for (const char* name :
         {"os.kernel.event.DataEvent", "os.kernel.event.CommandEvent", "os.kernel.event.ActionEvent",
          "os.kernel.event.FaultEvent", "os.kernel.event.TimeoutEvent", "os.kernel.event.IEventListener",
          "os.kernel.command.ICommand", "os.kernel.command.IAsyncCommand", "os.kernel.command.IEventCommand",
          "os.kernel.action.IAction"})
        EXPECT_NE(rt::ClassRegistry::instance().find(QString::fromLatin1(name)), nullptr) << name;
    // The list supplies constructor arguments by position, here type and data; the remaining ones
    // take their defaults.
    auto made = rt::ClassRegistry::instance().get("os.kernel.event.CommandEvent").newInstance({"result", 1});
    EXPECT_EQ(std::static_pointer_cast<CommandEvent>(made)->data().toInt(), 1);
}

} // namespace
