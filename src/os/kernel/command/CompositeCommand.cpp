/*
 * Runs a list of child commands and then its own execute step. In a sequence, executeNextCommand
 * loops over runNextChild, which starts one child through executeCommand; synchronous children ask
 * for the next turn themselves, asynchronous ones through the answer handlers. In a parallel run
 * the children are started in one pass and m_waiting counts the answers still due. Both ways meet
 * in completeRun. The handlers can give up the keep-alive hold in mid-step, so they lock a shared
 * pointer to the composite first.
 */
#include "os/kernel/command/CompositeCommand.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/CommandEvent.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/KeepAlive.h"
#include "rt/log/Log.h"

namespace os::kernel::command {

using event::ChangeNotifier;
using event::CommandEvent;

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log(QStringLiteral("CompositeCommand"));
    return log;
}

void requireCommand(const ICommandPtr& command, const char* message)
{
    if (!command)
        throw rt::ArgumentError(QString::fromUtf8(message));
}

} // namespace

RT_DEFINE_CLASS(CompositeCommand, "os.kernel.command::CompositeCommand", b)
{
    b.base<AsyncCommand>()
        .implements<ICompositeCommand>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<CompositeCommand>(rt::textArgument(args, 0),
                                              CompositeCommand::commandsOf(rt::argumentOr(args, 1)));
        })
        .property("concurrent", &CompositeCommand::concurrent, &CompositeCommand::setConcurrent)
        .property("kind", &CompositeCommand::concurrent)
        .property("numCommands", &CompositeCommand::numCommands)
        .property("currentCommand", &CompositeCommand::currentCommand)
        .property("failOnFault", &CompositeCommand::failOnFault, &CompositeCommand::setFailOnFault)
        .method("addCommand", &CompositeCommand::addCommand)
        .method("removeCommand", &CompositeCommand::removeCommand);
}

CompositeCommand::CompositeCommand(const QString& concurrent, const QList<ICommandPtr>& commands)
{
    // Virtual calls made from here reach this class's own versions, even when a derived class
    // overrides them.
    if (!concurrent.isEmpty())
        setConcurrent(concurrent);
    for (const ICommandPtr& command : commands)
        addCommand(command);
}

CompositeCommand::~CompositeCommand() = default;

QString CompositeCommand::concurrent() const
{
    return m_kind == CompositeKind::Parallel ? PARALLEL : SEQUENCE;
}

void CompositeCommand::setConcurrent(const QString& concurrent)
{
    setKind(concurrent == PARALLEL ? CompositeKind::Parallel : CompositeKind::Sequence);
}

void CompositeCommand::setKind(CompositeKind kind)
{
    m_kind = kind;
}

int CompositeCommand::numCommands() const
{
    const rt::IListPtr list = children();
    return list ? list->length() : 0;
}

void CompositeCommand::setFailOnFault(bool failOnFault)
{
    ChangeNotifier::propertyChange(*this, m_failOnFault, failOnFault, QStringLiteral("failOnFault"));
}

rt::IListPtr CompositeCommand::createChildren()
{
    // The fallback list matters because addCommand, takeOffList and the run methods use children()
    // without a null test.
    rt::IListPtr list = AsyncCommand::createChildren();
    return list ? list : rt::ArrayList::create();
}

QList<ICommandPtr> CompositeCommand::commandsOf(const rt::Value& list)
{
    QList<ICommandPtr> commands;
    // An item that is no command becomes a null entry rather than being dropped, and the
    // constructor then refuses it through addCommand with an ArgumentError.
    if (const auto items = list.as<rt::IList>()) {
        for (int i = 0; i < items->length(); ++i)
            commands.append(items->getItemAt(i).as<ICommand>());
    }
    return commands;
}

ICompositeCommandPtr CompositeCommand::addCommand(const ICommandPtr& command)
{
    requireCommand(command, "The command argument must not be null");
    children()->addItem(rt::toValue(command));
    // The total goes up with each child added, but takeOffList leaves it alone, so it does not
    // shrink as the children of a parallel run answer and leave the list.
    setTotal(total() + 1);
    return shareAs<ICompositeCommand>(this);
}

ICompositeCommandPtr CompositeCommand::addCommandAt(const ICommandPtr& command, int index)
{
    requireCommand(command, "The command argument must not be null");
    if (index < 0)
        throw rt::RangeError(QStringLiteral("The index argument must not be negative"));
    // An index at or past the end appends: with two children, index 5 puts the new one at position
    // 2.
    if (index >= numCommands())
        return addCommand(command);
    children()->addItemAt(rt::toValue(command), index);
    setTotal(total() + 1);
    return shareAs<ICompositeCommand>(this);
}

ICompositeCommandPtr CompositeCommand::addOperation(const rt::Value& operationClass, const rt::ValueList&)
{
    if (operationClass.isNullish())
        throw rt::ArgumentError(QStringLiteral("The operationClass argument must not be null"));
    throw rt::UnsupportedError(QStringLiteral("addOperation"));
}

ICompositeCommandPtr CompositeCommand::addOperationAt(const rt::Value&, int, const rt::ValueList&)
{
    throw rt::UnsupportedError(QStringLiteral("addOperationAt"));
}

ICompositeCommandPtr CompositeCommand::removeCommand(const ICommandPtr& command)
{
    requireCommand(command, "asyncCommand argument must not be null");
    takeOffList(command);
    return shareAs<ICompositeCommand>(this);
}

void CompositeCommand::takeOffList(const ICommandPtr& command)
{
    const rt::IListPtr list = children();
    // A command that is not on the list gives a negative index and is passed over without an
    // error.
    const int index = list->getItemIndex(rt::toValue(command));
    if (index >= 0)
        list->removeItemAt(index);
}

rt::Value CompositeCommand::execute()
{
    // This return comes before m_hasRun is set, so a run without children does not count as an
    // earlier run.
    if (numCommands() == 0) {
        logger().debug(QStringLiteral("No commands were added to this composite command. Dispatching complete event."));
        return complete();
    }
    // The old value must be taken before the flag is set: the first run gets m_rerun false, the
    // second gets it true.
    m_rerun = m_hasRun;
    m_hasRun = true;
    if (m_kind == CompositeKind::Parallel) {
        logger().debug(QStringLiteral("Executing composite command '{0}' in parallel"), toValue());
        executeCommandsInParallel();
    } else {
        logger().debug(QStringLiteral("Executing composite command '{0}' in sequence"), toValue());
        executeNextCommand();
    }
    return toValue();
}

rt::Value CompositeCommand::complete()
{
    // The qualified call skips this class's override, which would start the children again.
    return Command::execute();
}

int CompositeCommand::currentIndex() const
{
    if (!m_current)
        return -1;
    // The cached position also tells apart two entries of the same command: at entry 2, a search
    // could stop at an equal entry 0 and send the sequence back to child 1. If a child is inserted
    // before the current one at 2, the identity test fails and the search gives 3.
    const rt::IListPtr list = children();
    // The cached position serves unless the list changed under it.
    if (m_currentIndex < 0 || m_currentIndex >= list->length() ||
        list->getItemAt(m_currentIndex).objectPtr() != m_currentValue.objectPtr())
        m_currentIndex = list->getItemIndex(m_currentValue);
    return m_currentIndex;
}

void CompositeCommand::executeNextCommand()
{
    // A step that ends by going on (a synchronous child, an answer given
    // inside the child's execute) lands here while the loop below runs: it
    // only asks for one more turn.
    m_nextRequested = true;
    if (m_driving)
        return;
    // Declared before the guard below and so destroyed after it: the guard still writes to members
    // when a child's answer has dropped the last other reference.
    const auto keep = weak_from_this().lock();
    m_driving = true;
    // Runs on an exception too. If m_driving stayed true after a child threw, each later call
    // would return at the test above and no child would start.
    struct Reset {
        CompositeCommand* self;
        ~Reset()
        {
            self->m_driving = false;
            self->m_nextRequested = false;
        }
    } reset{this};
    // The flag is cleared before the step, so that a request made during the step survives it.
    // With three synchronous children, turns one to three each ask for another; the fourth finds
    // index 3 equal to the count, completes and asks for nothing, which ends the loop.
    while (m_nextRequested) {
        m_nextRequested = false;
        runNextChild();
    }
}

void CompositeCommand::runNextChild()
{
    // The list and its length are read anew at each step, so children appended during a run are
    // still reached.
    const rt::IListPtr list = children();
    const int count = list->length();
    const int index = m_current ? currentIndex() + 1 : 0;
    if (index < count) {
        const rt::Value item = list->getItemAt(index);
        // Null for an item that is no command; executeCommand then raises ArgumentError.
        const ICommandPtr next = item.as<ICommand>();
        if (logger().isDebugEnabled())
            logger().debug(QStringLiteral("Executing next command '{0}'. Remaining number of commands: '{1}'"), item,
                           count - index);
        m_currentIndex = index;
        executeCommand(next);
        return;
    }
    completeRun();
}

void CompositeCommand::completeRun()
{
    logger().debug(QStringLiteral("All commands in '{0}' have been executed. Dispatching 'complete' event."),
                   toValue());
    complete();
}

void CompositeCommand::executeCommand(const ICommandPtr& command)
{
    if (!command)
        throw rt::ArgumentError(QStringLiteral("The 'command' must not be null"));
    const rt::Value value = rt::toValue(command);
    const bool debug = logger().isDebugEnabled();
    if (debug)
        logger().debug(QStringLiteral("Executing command: ") + value.toString());
    m_current = command;
    m_currentValue = value;
    const auto async = std::dynamic_pointer_cast<IAsyncCommand>(command);
    // A plain pointer is enough, as m_current owns the same object. It stays null for a
    // synchronous child.
    m_currentAsync = async.get();
    if (async) {
        if (debug)
            logger().debug(QStringLiteral("Command '{0}' is asynchronous. Waiting for response."), value);
        // Both steps must come before execute, because the child may answer inside it. A child
        // that already has an answer may even replay it while the listeners are being added; the
        // loop then only notes the request and the rest of this method still runs.
        wait();
        addCommandListeners(async);
    }
    dispatchEvent(rt::makeEvent<CommandEvent>(CommandEvent::EXECUTE, value));
    dispatchBeforeCommandEvent(command);
    command->execute();
    // An asynchronous child ends the step here, and its answer handler carries the sequence on.
    // For a synchronous one the call below only sets the request flag, since the loop is already
    // running.
    if (!async) {
        if (debug)
            logger().debug(
                QStringLiteral("Command '{0}' is synchronous and is executed. Trying to execute next command."), value);
        dispatchAfterCommandEvent(command);
        setProgress(progress() + 1);
        dispatchProgress();
        executeNextCommand();
    }
}

void CompositeCommand::executeCommandsInParallel()
{
    // The children are copied first because one that answers inside its own execute is taken off
    // the list at once. With two children, walking the live list would then find nothing at index
    // 1 and never start the second.
    const rt::IListPtr list = children();
    QList<ICommandPtr> run;
    for (int i = 0, n = list->length(); i < n; ++i)
        run.append(list->getItemAt(i).as<ICommand>());
    const auto keep = weak_from_this().lock();
    m_waiting = 0;
    m_parallelFaulted = false;
    m_parallelCancelled = false;
    // Holds back completion until each child has been started. Otherwise a first child that
    // answers at once would bring m_waiting back to 0 and complete the run before the second
    // began.
    m_starting = true;
    // Clears the flag when a child throws as well, since parallelDone stays false for as long as
    // it is set.
    struct Started {
        bool& starting;
        ~Started() { starting = false; }
    } started{m_starting};
    for (const ICommandPtr& command : run) {
        if (!command)
            throw rt::ArgumentError(QStringLiteral("the command argument must not be null"));
        if (logger().isDebugEnabled())
            logger().debug(QStringLiteral("Executing command: ") + rt::toValue(command).toString());
        const auto async = std::dynamic_pointer_cast<IAsyncCommand>(command);
        if (async) {
            // The hold is taken whenever the count leaves 0, to match finishParallelChild, which
            // gives it up on reaching 0. If the first child answers at once, the count goes 0, 1,
            // 0 and the next asynchronous child takes the hold again.
            if (m_waiting++ == 0)
                wait();
            addCommandListeners(async);
        }
        dispatchBeforeCommandEvent(command);
        command->execute();
        if (!async)
            dispatchAfterCommandEvent(command);
    }
    // Must be cleared by hand before the test, as the guard acts only on return. The run completes
    // here if the children were synchronous or have answered already; otherwise the last result
    // completes it.
    m_starting = false;
    if (parallelDone())
        completeRun();
}

void CompositeCommand::addCommandListeners(const IAsyncCommandPtr& command)
{
    if (!command)
        throw rt::ArgumentError(QStringLiteral("the command argument must not be null"));
    // removeCommandListeners builds the same three listeners to take them off, so the two methods
    // must be changed together.
    command->addResultListener(rt::Listener(this, &CompositeCommand::onCommandResult));
    command->addFaultListener(rt::Listener(this, &CompositeCommand::onCommandFault));
    command->addCancelListener(rt::Listener(this, &CompositeCommand::onCommandCancel));
}

void CompositeCommand::removeCommandListeners(const IAsyncCommandPtr& command)
{
    if (!command)
        throw rt::ArgumentError(QStringLiteral("the command argument must not be null"));
    command->removeResultListener(rt::Listener(this, &CompositeCommand::onCommandResult));
    command->removeFaultListener(rt::Listener(this, &CompositeCommand::onCommandFault));
    command->removeCancelListener(rt::Listener(this, &CompositeCommand::onCommandCancel));
}

IAsyncCommandPtr CompositeCommand::answeringChild(const rt::EventPtr& event) const
{
    const auto commandEvent = std::dynamic_pointer_cast<CommandEvent>(event);
    // A replayed answer (never dispatched, so without target) is an earlier
    // run's; a run after the first waits for the answer to its own execute.
    if (!commandEvent || (m_rerun && !event->targetObject()))
        return nullptr;
    // The same handlers serve all children, so the event itself has to tell which one answered.
    return commandEvent->asyncCommand();
}

void CompositeCommand::onCommandResult(const rt::EventPtr& event)
{
    const auto keep = weak_from_this().lock();
    const IAsyncCommandPtr child = answeringChild(event);
    if (!child)
        return;
    if (logger().isDebugEnabled())
        logger().debug(QStringLiteral("Asynchronous command '{0}' returned result. Executing next command."),
                       rt::toValue(child));
    setProgress(progress() + 1);
    dispatchProgress();
    // Listeners come off before the sequence moves on. If the same command is next on the list,
    // taking them off later would strip those just added for its new turn.
    removeCommandListeners(child);
    dispatchAfterCommandEvent(child);
    if (m_kind == CompositeKind::Parallel) {
        takeOffList(child);
        finishParallelChild();
        if (parallelDone())
            completeRun();
        return;
    }
    // The hold is given up before the next step, because the next asynchronous child takes its own
    // in executeCommand and a later release could undo it.
    stopWaiting();
    executeNextCommand();
}

void CompositeCommand::onCommandFault(const rt::EventPtr& event)
{
    const auto keep = weak_from_this().lock();
    const IAsyncCommandPtr child = answeringChild(event);
    if (!child)
        return;
    logger().debug(QStringLiteral("Asynchronous command '{0}' returned error."), rt::toValue(child));
    // The fault is stored before it is dispatched, so listeners can read it from the composite.
    // Progress is not raised for a faulted child.
    setFault(child->fault());
    dispatchFault();
    removeCommandListeners(child);
    if (m_kind == CompositeKind::Parallel) {
        // The other children keep running and their answers are still handled, but with this flag
        // set parallelDone stays false and the run ends without completing. m_failOnFault is not
        // consulted here.
        m_parallelFaulted = true;
        takeOffList(child);
        finishParallelChild();
        return;
    }
    stopWaiting();
    if (m_failOnFault) {
        // With no current child, runNextChild starts at index 0, so a later execute begins the
        // sequence again from its first child.
        m_current = nullptr;
        m_currentValue = rt::Value();
        m_currentAsync = nullptr;
        m_currentIndex = -1;
        return;
    }
    executeNextCommand();
}

void CompositeCommand::onCommandCancel(const rt::EventPtr& event)
{
    const auto keep = weak_from_this().lock();
    const IAsyncCommandPtr child = answeringChild(event);
    if (!child)
        return;
    logger().debug(QStringLiteral("Cancelable command '{0}' was canceled, aborting."), rt::toValue(child));
    removeCommandListeners(child);
    if (m_kind == CompositeKind::Parallel) {
        // Keeps later results from completing the run. Unlike after a result or a fault, the child
        // stays on the list.
        m_parallelCancelled = true;
        finishParallelChild();
    } else {
        stopWaiting();
    }
    // In a sequence no next child is requested, so those after the cancelled one are not started.
    cancel();
}

void CompositeCommand::finishParallelChild()
{
    // With two children waiting, the first answer takes the count from 2 to 1 and keeps the hold;
    // the second takes it to 0 and releases it. The test against 0 keeps the count from going
    // negative.
    if (m_waiting > 0 && --m_waiting == 0)
        stopWaiting();
}

bool CompositeCommand::parallelDone() const
{
    // Asked after the start pass and after each result, since either can be the last thing a run
    // waits for.
    return !m_starting && m_waiting == 0 && !m_parallelFaulted && !m_parallelCancelled;
}

bool CompositeCommand::dispatchAfterCommandEvent(const ICommandPtr& command)
{
    if (!command)
        throw rt::ArgumentError(QStringLiteral("The 'command' must not be null"));
    return dispatchEvent(childEvent(CommandEvent::POSTPROCESS, command));
}

bool CompositeCommand::dispatchBeforeCommandEvent(const ICommandPtr& command)
{
    if (!command)
        throw rt::ArgumentError(QStringLiteral("The 'command' must not be null"));
    return dispatchEvent(childEvent(CommandEvent::PREPROCESS, command));
}

std::shared_ptr<CommandEvent> CompositeCommand::childEvent(const QString& type, const ICommandPtr& command) const
{
    auto event = rt::makeEvent<CommandEvent>(type);
    // The child a sequence is at was looked at already.
    if (command == m_current)
        event->setCommand(command, m_currentAsync);
    else
        event->setCommand(command);
    return event;
}

// Takes no hold when no shared pointer owns the composite, because the lock then gives null.
void CompositeCommand::wait()
{
    // Nothing else need hold a waiting composite: a child refers to its
    // parent's listeners only weakly.
    if (auto self = weak_from_this().lock())
        rt::KeepAlive::keep(std::move(self));
}

void CompositeCommand::stopWaiting()
{
    // The caller holds the composite for the rest of its step.
    rt::KeepAlive::release(this);
}

} // namespace os::kernel::command
