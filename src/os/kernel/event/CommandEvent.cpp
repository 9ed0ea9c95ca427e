/*
 * Carries a command through its lifecycle and decides, on each access, where the values live.
 * Attaching a command sets two members together, the owning pointer and a raw asynchronous view of
 * the same object; the accessors test that view and go either to the command or to the event's own
 * slots. Dispatching first asks the command manager for an event command of this type, then sends
 * the event over the global bus. Cloning shares the command but copies the slots.
 */
#include "os/kernel/event/CommandEvent.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/command/ICommandManager.h"
#include "os/kernel/lang/IEventManager.h"
#include "rt/core/Arguments.h"
#include "rt/core/CachedCast.h"
#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(CommandEvent, "os.kernel.event::CommandEvent", b)
{
    b.base<DataEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Positions are type, data, context, command, bubbles, cancelable; a call with only a
            // type gets nulls and two false flags.
            return rt::makeEvent<CommandEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                               rt::argumentOr(args, 2, rt::Value::null()),
                                               rt::argumentOr(args, 3, rt::Value::null()).as<command::ICommand>(),
                                               rt::argumentOr(args, 4, false).toBoolean(),
                                               rt::argumentOr(args, 5, false).toBoolean());
        })
        .property("command", &CommandEvent::command,
                  static_cast<void (CommandEvent::*)(const command::ICommandPtr&)>(&CommandEvent::setCommand))
        .property("asyncCommand", &CommandEvent::asyncCommand, &CommandEvent::setAsyncCommand)
        .property("result", &CommandEvent::result, &CommandEvent::setResult)
        .property("fault", &CommandEvent::fault, &CommandEvent::setFault)
        .property("progress", &CommandEvent::progress, &CommandEvent::setProgress)
        .property("total", &CommandEvent::total, &CommandEvent::setTotal)
        .property("timeout", &CommandEvent::timeout, &CommandEvent::setTimeout);
}

CommandEvent::CommandEvent(QString type, rt::Value data, rt::Value context, command::ICommandPtr command, bool bubbles,
                           bool cancelable)
    : DataEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
    // By now the base has stored the context in the own slot, so it is never written into the
    // command. With an asynchronous command attached, context() answers the command's context and
    // the one passed here stays hidden.
    setCommand(command);
}

CommandEvent::~CommandEvent() = default;

void CommandEvent::setCommand(const command::ICommandPtr& command)
{
    // Looks up the asynchronous side of the same object; the other overload spares callers that
    // already hold it this cast.
    setCommand(command, rt::cachedCast<command::IAsyncCommand>(command.get()));
}

void CommandEvent::setCommand(const command::ICommandPtr& command, command::IAsyncCommand* async)
{
    m_command = command;
    // The raw pointer owns nothing and lives only as long as m_command holds the object, so the
    // two must change together. A null command clears it whatever was passed.
    m_async = command ? async : nullptr;
}

command::IAsyncCommandPtr CommandEvent::asyncCommand() const
{
    // Shares ownership with m_command while pointing at the asynchronous interface, so the result
    // keeps the command alive even after the event drops it.
    return m_async ? command::IAsyncCommandPtr(m_command, m_async) : nullptr;
}

void CommandEvent::setAsyncCommand(const command::IAsyncCommandPtr& command)
{
    setCommand(command, command.get());
}

rt::Value CommandEvent::context() const
{
    return m_async ? m_async->context() : ownContext();
}

void CommandEvent::setContext(const rt::Value& context)
{
    // Only the own slot announces a "propertyChange" from this event; a write that goes to the
    // command leaves that slot untouched.
    if (m_async)
        m_async->setContext(context);
    else
        setOwnContext(context);
}

rt::Value CommandEvent::result() const
{
    return m_async ? m_async->result() : m_result;
}

void CommandEvent::setResult(const rt::Value& result)
{
    if (m_async)
        m_async->setResult(result);
    else
        m_result = result;
}

rt::Value CommandEvent::fault() const
{
    return m_async ? m_async->fault() : m_fault;
}

void CommandEvent::setFault(const rt::Value& fault)
{
    if (m_async)
        m_async->setFault(fault);
    else
        m_fault = fault;
}

std::uint32_t CommandEvent::progress() const
{
    return m_async ? m_async->progress() : m_progress;
}

void CommandEvent::setProgress(std::uint32_t progress)
{
    // Attaching a command moves no values: after setProgress(3), a command at 7 makes progress()
    // read 7, and removing it brings back 3.
    if (m_async)
        m_async->setProgress(progress);
    else
        m_progress = progress;
}

std::uint32_t CommandEvent::total() const
{
    return m_async ? m_async->total() : m_total;
}

void CommandEvent::setTotal(std::uint32_t total)
{
    if (m_async)
        m_async->setTotal(total);
    else
        m_total = total;
}

int CommandEvent::timeout() const
{
    return m_async ? m_async->timeout() : m_timeout;
}

void CommandEvent::setTimeout(int timeout)
{
    if (m_async)
        m_async->setTimeout(timeout);
    else
        m_timeout = timeout;
}

bool CommandEvent::dispatch()
{
    // Made and registered on the bus on first request; a type without a
    // class raises the lookup's error.
    if (!Kernel::commandManager()->getEventCommand(type()))
        return false;
    // An event not held by a shared_ptr has no handle to pass on, so a clone travels instead, and
    // what listeners write to its own slots does not come back here.
    const auto self = std::static_pointer_cast<rt::Event>(weak_from_this().lock());
    Kernel::eventManager()->dispatchEvent(self ? self : clone());
    return true;
}

rt::EventPtr CommandEvent::clone() const
{
    auto copy = rt::makeEvent<CommandEvent>(type(), data(), context(), m_command, bubbles(), cancelable());
    // Written to the fields directly, because the setters would write these values into the
    // asynchronous command that both events share.
    copy->m_result = m_result;
    copy->m_fault = m_fault;
    copy->m_progress = m_progress;
    copy->m_total = m_total;
    copy->m_timeout = m_timeout;
    return copy;
}

QString CommandEvent::toString() const
{
    return formatToString(QStringLiteral("CommandEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data"), QStringLiteral("result"),
                           QStringLiteral("fault")});
}

} // namespace os::kernel::event
