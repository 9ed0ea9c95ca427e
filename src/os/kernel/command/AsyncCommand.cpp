/*
 * Gives a command its answers: stored values, the events that announce them, and listeners that
 * may come late. A dispatch method first stores the value it was given, then sends an event made
 * by createEvent through dispatchEvent, which remembers that a result, fault or progress went out.
 * The add methods lead to addEventListener, which reads those flags and calls a late listener at
 * once. A callback object is served the same way, through listeners that setCallback builds and
 * keeps. Code that adds a listener must therefore be ready to be called before the add returns.
 */
#include "os/kernel/command/AsyncCommand.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/Callback.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"

namespace os::kernel::command {

using event::ChangeNotifier;
using event::CommandEvent;

namespace {

// Lets the by-name methods accept short argument lists: with two arguments given, position 2 reads
// as null.
rt::Value arg(const rt::ValueList& args, std::size_t i)
{
    return rt::argumentOr(args, i, rt::Value::null());
}

// The event type of each of the five answer listeners, in their parameter order.
using AnswerListeners = std::array<std::pair<const QString*, const rt::Listener*>, 5>;

// Holds pointers to the caller's listeners, not copies, so the table may only be used while the
// call that received them is running. Both users loop over it and drop it.
AnswerListeners answerListeners(const rt::Listener& result, const rt::Listener& fault, const rt::Listener& progress,
                                const rt::Listener& timeout, const rt::Listener& cancel)
{
    return {{
        {&CommandEvent::RESULT, &result},
        {&CommandEvent::FAULT, &fault},
        {&CommandEvent::PROGRESS, &progress},
        {&CommandEvent::TIMEOUT, &timeout},
        {&CommandEvent::CANCEL, &cancel},
    }};
}

} // namespace

RT_DEFINE_CLASS(AsyncCommand, "os.kernel.command::AsyncCommand", b)
{
    b.base<Command>()
        .implements<IAsyncCommand>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<AsyncCommand>(rt::textArgument(args, 0), arg(args, 1), arg(args, 2));
        })
        .property("result", &AsyncCommand::result, &AsyncCommand::setResult)
        .property("error", &AsyncCommand::fault, &AsyncCommand::setFault)
        .property("fault", &AsyncCommand::fault, &AsyncCommand::setFault)
        .property("progress", &AsyncCommand::progress, &AsyncCommand::setProgress)
        .property("total", &AsyncCommand::total, &AsyncCommand::setTotal)
        .property("timeout", &AsyncCommand::timeout, &AsyncCommand::setTimeout)
        .property("callback", &AsyncCommand::callback, &AsyncCommand::setCallback)
        // A missing answer is null, not undefined.
        .method("dispatchResult", [](AsyncCommand& c, const rt::ValueList& a) { return c.dispatchResult(arg(a, 0)); })
        .method("dispatchFault", [](AsyncCommand& c, const rt::ValueList& a) { return c.dispatchFault(arg(a, 0)); })
        .method("dispatchProgress", &AsyncCommand::dispatchProgress)
        .method("dispatchTimeout", &AsyncCommand::dispatchTimeout)
        .method("dispatchCancel", &AsyncCommand::dispatchCancel)
        .method("cancel", &AsyncCommand::cancel)
        // Listeners are functions or listener objects, not a value conversion.
        .method("addCommandListener", [](AsyncCommand& c, const rt::ValueList& a) {
            // Positions 0 to 4 are the listeners and 5 to 7 are capture, priority and weak
            // reference. A null in a listener position becomes an invalid listener, which
            // addCommandListener skips, so a caller can ask for the fault alone.
            const auto l = &AsyncCommand::listenerOf;
            return rt::toValue(c.addCommandListener(l(arg(a, 0)), l(arg(a, 1)), l(arg(a, 2)), l(arg(a, 3)),
                                                    l(arg(a, 4)), arg(a, 5).toBoolean(), arg(a, 6).toInt(),
                                                    arg(a, 7).toBoolean()));
        });
}

rt::Listener AsyncCommand::listenerOf(const rt::Value& value)
{
    auto function = value.as<rt::Function>();
    return function ? rt::Listener::value(function) : rt::Listener();
}

AsyncCommand::AsyncCommand(const QString& name, const rt::Value& context, const rt::Value& owner) : Command(name, owner)
{
    // A null context leaves the one the base set up. During construction a virtual setContext
    // resolves to this class or a base, so an override in a subclass is not reached from here.
    if (!context.isNullish())
        setContext(context);
}

AsyncCommand::~AsyncCommand() = default;

// Stores and announces the field only. No "result" event goes out and no replay is armed;
// dispatchResult does both.
IAsyncCommandPtr AsyncCommand::setResult(const rt::Value& result)
{
    ChangeNotifier::propertyChange(*this, m_result, result, QStringLiteral("result"));
    return shareAs<IAsyncCommand>(this);
}

IAsyncCommandPtr AsyncCommand::setFault(const rt::Value& fault)
{
    // "fault" is another name of the field "error"; the change is announced once, by the field's name.
    ChangeNotifier::propertyChange(*this, m_fault, fault, QStringLiteral("error"));
    return shareAs<IAsyncCommand>(this);
}

// Zero is stored here like any other number, whereas dispatchProgress takes zero to mean no new
// value.
IAsyncCommandPtr AsyncCommand::setProgress(std::uint32_t progress)
{
    ChangeNotifier::propertyChange(*this, m_progress, progress, QStringLiteral("progress"));
    return shareAs<IAsyncCommand>(this);
}

IAsyncCommandPtr AsyncCommand::setTotal(std::uint32_t total)
{
    ChangeNotifier::propertyChange(*this, m_total, total, QStringLiteral("total"));
    return shareAs<IAsyncCommand>(this);
}

// Setting the number dispatches no "timeout" event; that takes a call of dispatchTimeout.
void AsyncCommand::setTimeout(int timeout)
{
    ChangeNotifier::propertyChange(*this, m_timeout, timeout, QStringLiteral("timeout"));
}

IAsyncCommandPtr AsyncCommand::setCallback(const lang::ICallbackPtr& callback)
{
    // Setting the same callback again must change nothing: registering its handlers anew would
    // replay earlier answers to it a second time.
    if (m_callback == callback)
        return shareAs<IAsyncCommand>(this);
    // Taken before m_callback is overwritten, because the change event below needs the old value.
    const rt::Value oldValue = rt::toValue(m_callback);
    // Has to run before the array is cleared, since the array holds the very listeners that were
    // registered. Slots never filled are invalid and are skipped. Adding and removing both use the
    // default useCapture of false, so the two calls match.
    removeCommandListener(m_callbackListeners[0], m_callbackListeners[1], m_callbackListeners[2],
                          m_callbackListeners[3], m_callbackListeners[4]);
    m_callbackListeners = {};
    m_callback = callback;
    if (callback) {
        // The command holds the callback; its listeners only refer to it.
        const std::weak_ptr<lang::ICallback> weak = callback;
        // Builds one listener per handler from a member pointer, so the callback's own override is
        // called. Once the callback is gone, the lock fails and the listener does nothing.
        const auto handlerOf = [weak](void (lang::ICallback::*handle)(const rt::EventPtr&)) {
            return rt::Listener::function([weak, handle](const rt::EventPtr& e) {
                if (auto cb = weak.lock())
                    ((*cb).*handle)(e);
            });
        };
        m_callbackListeners[0] = handlerOf(&lang::ICallback::handleResult);
        m_callbackListeners[1] = handlerOf(&lang::ICallback::handleFault);
        m_callbackListeners[2] = handlerOf(&lang::ICallback::handleProgress);
        m_callbackListeners[3] = handlerOf(&lang::ICallback::handleTimeout);
        // The cancel handler is reached through lang::Callback. For any other ICallback slot 4
        // stays invalid, so that callback is not told of a cancel.
        if (std::dynamic_pointer_cast<lang::Callback>(callback)) {
            const std::weak_ptr<lang::Callback> withCancel = std::dynamic_pointer_cast<lang::Callback>(callback);
            m_callbackListeners[4] = rt::Listener::function([withCancel](const rt::EventPtr& e) {
                if (auto cb = withCancel.lock())
                    cb->handleCancel(e);
            });
        }
        // Comes after m_callback and all slots are set, because it may call the handlers at once.
        // If a result went out earlier, handleResult runs here, before the "callback" change is
        // announced.
        addCommandListener(m_callbackListeners[0], m_callbackListeners[1], m_callbackListeners[2],
                           m_callbackListeners[3], m_callbackListeners[4]);
    }
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        notifyPropertyChange(QStringLiteral("callback"), oldValue, rt::toValue(m_callback));
    return shareAs<IAsyncCommand>(this);
}

// The value is stored before the event is made, so listeners that read the command find the new
// answer. A null keeps the earlier one: after dispatchResult(5), dispatchResult() sends a second
// "result" event while result() still gives 5.
bool AsyncCommand::dispatchResult(const rt::Value& result)
{
    if (!result.isNullish())
        setResult(result);
    return dispatchEvent(createEvent(CommandEvent::RESULT));
}

// Works like dispatchResult, with null keeping the earlier fault. A stored result is not cleared,
// so a command can hold both.
bool AsyncCommand::dispatchFault(const rt::Value& fault)
{
    if (!fault.isNullish())
        setFault(fault);
    return dispatchEvent(createEvent(CommandEvent::FAULT));
}

// Zero means unchanged for either number. After dispatchProgress(3, 10), dispatchProgress(4) gives
// progress 4 of total 10. To go back to zero, call setProgress or setTotal.
bool AsyncCommand::dispatchProgress(std::uint32_t progress, std::uint32_t total)
{
    if (progress > 0)
        setProgress(progress);
    if (total > 0)
        setTotal(total);
    return dispatchEvent(createEvent(CommandEvent::PROGRESS));
}

// Not remembered by dispatchEvent, so a listener added afterwards hears only later timeouts. The
// same holds for dispatchCancel.
bool AsyncCommand::dispatchTimeout()
{
    return dispatchEvent(createEvent(CommandEvent::TIMEOUT));
}

bool AsyncCommand::dispatchCancel()
{
    return dispatchEvent(createEvent(CommandEvent::CANCEL));
}

// Only tells the listeners. No state is changed here, and a result dispatched afterwards still
// goes out.
void AsyncCommand::cancel()
{
    dispatchCancel();
}

IAsyncCommandPtr AsyncCommand::addCommandListener(const rt::Listener& result, const rt::Listener& fault,
                                                  const rt::Listener& progress, const rt::Listener& timeout,
                                                  const rt::Listener& cancel, bool useCapture, int priority,
                                                  bool useWeakReference)
{
    // The table's order is also the order of replay: if a result and a progress have both gone
    // out, the result listener is called before the progress listener.
    for (const auto& [type, listener] : answerListeners(result, fault, progress, timeout, cancel)) {
        if (listener->isValid())
            addEventListener(*type, *listener, useCapture, priority, useWeakReference);
    }
    return shareAs<IAsyncCommand>(this);
}

IAsyncCommandPtr AsyncCommand::removeCommandListener(const rt::Listener& result, const rt::Listener& fault,
                                                     const rt::Listener& progress, const rt::Listener& timeout,
                                                     const rt::Listener& cancel, bool useCapture)
{
    for (const auto& [type, listener] : answerListeners(result, fault, progress, timeout, cancel)) {
        // Invalid listeners are passed over, so callers may name just the answers they want
        // removed.
        if (listener->isValid())
            removeEventListener(*type, *listener, useCapture);
    }
    return shareAs<IAsyncCommand>(this);
}

// Each pair goes through the virtual addEventListener and removeEventListener, so a listener added
// by addResultListener gets the same replay as one added by type.
#define ASYNC_COMMAND_LISTENER_PAIR(Name, TYPE)                                                                        \
    void AsyncCommand::add##Name##Listener(const rt::Listener& listener, bool useCapture, int priority,                \
                                           bool useWeakReference)                                                      \
    {                                                                                                                  \
        addEventListener(CommandEvent::TYPE, listener, useCapture, priority, useWeakReference);                        \
    }                                                                                                                  \
    void AsyncCommand::remove##Name##Listener(const rt::Listener& listener, bool useCapture)                           \
    {                                                                                                                  \
        removeEventListener(CommandEvent::TYPE, listener, useCapture);                                                 \
    }

// Complete and Error are second names for the RESULT and FAULT types: what addCompleteListener
// registers, removeResultListener can remove. Execute is not among the replayed types.
ASYNC_COMMAND_LISTENER_PAIR(Execute, EXECUTE)
ASYNC_COMMAND_LISTENER_PAIR(Result, RESULT)
ASYNC_COMMAND_LISTENER_PAIR(Fault, FAULT)
ASYNC_COMMAND_LISTENER_PAIR(Progress, PROGRESS)
ASYNC_COMMAND_LISTENER_PAIR(Timeout, TIMEOUT)
ASYNC_COMMAND_LISTENER_PAIR(Cancel, CANCEL)
ASYNC_COMMAND_LISTENER_PAIR(Complete, RESULT)
ASYNC_COMMAND_LISTENER_PAIR(Error, FAULT)

#undef ASYNC_COMMAND_LISTENER_PAIR

void AsyncCommand::addEventListener(const QString& type, const rt::Listener& listener, bool useCapture, int priority,
                                    bool useWeakReference)
{
    // Registration comes first and is kept after a replay, so the listener also receives later
    // dispatches.
    Command::addEventListener(type, listener, useCapture, priority, useWeakReference);
    if (!listener.isValid())
        return;
    // Timeout, cancel and execute are left out on purpose of the flags: they are not kept for
    // latecomers. The three flags are independent, so a command that reported progress and then a
    // result replays each to its own listeners.
    const bool replay = (m_resultDispatched && type == CommandEvent::RESULT) ||
                        (m_faultDispatched && type == CommandEvent::FAULT) ||
                        (m_progressDispatched && type == CommandEvent::PROGRESS);
    // Calls the new listener alone; those registered earlier are not called again. After
    // dispatchResult(7), a listener added now is called right here and finds 7 in the command's
    // result.
    if (replay)
        listener.invoke(createEvent(type));
}

// The flags are set before the dispatch, so a listener added from inside another listener of the
// same event is already called at once. They depend on the event's type alone, so an event made
// elsewhere and dispatched on this command counts too. Nothing in this class resets them, not even
// running the command again.
bool AsyncCommand::dispatchEvent(const rt::EventPtr& event)
{
    if (event) {
        const QString& type = event->type();
        if (type == CommandEvent::RESULT)
            m_resultDispatched = true;
        else if (type == CommandEvent::FAULT)
            m_faultDispatched = true;
        else if (type == CommandEvent::PROGRESS)
            m_progressDispatched = true;
    }
    return Command::dispatchEvent(event);
}

} // namespace os::kernel::command
