/*
 * Carries one service call from execute() to its answer and turns each outcome into a
 * ServiceEvent. execute() starts the time-out and runs handle(), which subclasses replace to send;
 * the answer comes back through the handle...Event methods or directly through dispatchResult and
 * dispatchFault. Results and faults pass dispatchEvent, which stops the timer and lets go of the
 * waiting window before listeners hear anything. The timer and the window flag are the state these
 * steps share. The rest adapts the command base to the action and operation interfaces and reads
 * and writes the XML form.
 */
#include "os/ui/rpc/Operation.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/TimeoutEvent.h"
#include "os/kernel/lang/UnsupportedError.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/IService.h"
#include "os/ui/window/WaitingWindow.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/ProgressEvent.h"
#include "rt/loop/Timer.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/ResultEvent.h"
#include "rt/xml/Xml.h"

namespace os::ui::rpc {

using kernel::event::ChangeNotifier;
using kernel::event::CommandEvent;
using ActionPtr = kernel::action::IActionPtr;
using CompositePtr = kernel::command::ICompositeCommandPtr;

namespace {

// A missing argument reads as null, so the factory and the listener method accept short argument
// lists.
rt::Value arg(const rt::ValueList& args, std::size_t i)
{
    return rt::argumentOr(args, i, rt::Value::null());
}

// Being noreturn, it lets the composite members below end without returning a value.
[[noreturn]] void unsupported()
{
    throw kernel::lang::UnsupportedError();
}

} // namespace

RT_DEFINE_CLASS(Operation, "os.ui.rpc::Operation", b)
{
    b.base<kernel::command::AsyncCommand>()
        .implements<IOperation>()
        .factory([](const rt::ValueList& a) -> rt::ObjectPtr {
            return rt::make<Operation>(arg(a, 0).as<IService>(), rt::textArgument(a, 1), arg(a, 2), arg(a, 3));
        })
        .property("service", &Operation::service, &Operation::setService)
        .property("id", &Operation::id, &Operation::setId)
        .property("uri", &Operation::uri, &Operation::setUri)
        .property("state", &Operation::state, &Operation::setState)
        .property("handler", &Operation::handler, &Operation::setHandler)
        // A missing answer is absent: the stored one stays.
        .method("dispatchResult",
                [](Operation& o, const rt::ValueList& a) { return o.dispatchResult(rt::argumentOr(a, 0, {})); })
        .method("dispatchFault",
                [](Operation& o, const rt::ValueList& a) { return o.dispatchFault(rt::argumentOr(a, 0, {})); })
        .method("dispatchInvoke", &Operation::dispatchInvoke)
        .method("execute", &Operation::execute)
        .method("showWaitingWindow",
                [](Operation& o, const rt::ValueList& a) {
                    return rt::toValue(o.showWaitingWindow(
                        rt::textArgument(a, 0), rt::argumentOr(a, 1, IOperation::WAITING_WINDOW_POSITION).toInt()));
                })
        .method("addOperationListener", [](Operation& o, const rt::ValueList& a) {
            const auto l = &kernel::command::AsyncCommand::listenerOf;
            return rt::toValue(o.addOperationListener(l(arg(a, 0)), l(arg(a, 1)), l(arg(a, 2)), l(arg(a, 3)),
                                                      l(arg(a, 4)), arg(a, 5).toBoolean(), arg(a, 6).toInt(),
                                                      arg(a, 7).toBoolean()));
        });
}

Operation::Operation(const IServicePtr& service, const QString& name, const rt::Value& context, const rt::Value& owner)
    : AsyncCommand(name, context, owner), m_service(service)
{
}

Operation::~Operation()
{
    // The timer's listener is bound to this object, so the timer must not outlive it running.
    stopTimeout();
    // An operation that goes unanswered must not keep the window up for good.
    releaseWaitingWindow();
}

QString Operation::classType() const
{
    return OPERATION;
}

void Operation::setService(const IServicePtr& service)
{
    ChangeNotifier::propertyChange(*this, m_service, service, QStringLiteral("service"));
}

// An owner set on the operation wins. The service is asked at each read rather than copied once,
// so a later change of its owner shows here too.
rt::Value Operation::owner() const
{
    const rt::Value own = AsyncCommand::owner();
    if (own.isNullish() && m_service)
        return m_service->owner();
    return own;
}

void Operation::setId(const QString& id)
{
    ChangeNotifier::propertyChange(*this, m_id, id, QStringLiteral("id"));
}

void Operation::setUri(const QString& uri)
{
    ChangeNotifier::propertyChange(*this, m_uri, uri, QStringLiteral("uri"));
}

void Operation::setState(const QString& state)
{
    ChangeNotifier::propertyChange(*this, m_state, state, QStringLiteral("state"));
}

kernel::action::IActionMetadataPtr Operation::actionMetadata() const
{
    return metadata().as<kernel::action::IActionMetadata>();
}

void Operation::setActionMetadata(const kernel::action::IActionMetadataPtr& metadata)
{
    setMetadata(rt::toValue(metadata));
}

void Operation::setHandler(const rt::Value& handler)
{
    // Handlers are compared strictly, unlike the other properties here, which use the notifier's
    // default comparison.
    ChangeNotifier::propertyChange(*this, m_handler, handler, QStringLiteral("handler"),
                                   ChangeNotifier::Equality::Strict);
}

ActionPtr Operation::setActionContext(const rt::Value& context)
{
    setCommandContext(context);
    return selfOperation();
}

IOperationPtr Operation::setOperationContext(const rt::Value& context)
{
    setCommandContext(context);
    return selfOperation();
}

ActionPtr Operation::setActionCallback(const kernel::lang::ICallbackPtr& callback)
{
    setCallback(callback);
    return selfOperation();
}

IOperationPtr Operation::setOperationCallback(const kernel::lang::ICallbackPtr& callback)
{
    setCallback(callback);
    return selfOperation();
}

// A value of 0 or less ends a count under way. A positive one leaves the running timer alone and
// counts from the next execute(): with 5000 running, setting 1000 here does not shorten it.
void Operation::setTimeout(int timeout)
{
    AsyncCommand::setTimeout(timeout);
    if (timeout <= 0)
        stopTimeout();
}

ActionPtr Operation::call(const rt::Value&, const rt::Value&)
{
    // Taken before executing, this shared pointer keeps the operation alive even if a listener
    // drops the last other reference during the call.
    const IOperationPtr self = selfOperation();
    execute();
    return self;
}

rt::Value Operation::execute()
{
    // The count starts first because handle() may be answered before it returns. Started
    // afterwards, the timer would miss the stop made by that answer and report a time-out for a
    // finished call.
    startTimeout();
    return handle(nullptr);
}

rt::Value Operation::handle(const rt::EventPtr&)
{
    return toValue();
}

// A list of 7 and "x" gives two arguments, a plain 7 gives one, and a null context gives none. A
// null inside a list still counts as an argument, so a list holding only null gives one.
rt::ValueList Operation::arguments() const
{
    const rt::Value list = context();
    if (const auto array = list.as<rt::Array>())
        return array->items();
    return list.isNullish() ? rt::ValueList() : rt::ValueList{list};
}

std::shared_ptr<CommandEvent> Operation::createEvent(const QString& type)
{
    return createServiceEvent(type);
}

// Data and context are read at the moment of the call, so the event must be created after the
// answer has been stored.
std::shared_ptr<event::ServiceEvent> Operation::createServiceEvent(const QString& type)
{
    return rt::makeEvent<event::ServiceEvent>(type, data(), context(), selfOperation());
}

bool Operation::dispatchResult(const rt::Value& result)
{
    // Undefined and null differ here: dispatchResult(null) overwrites the stored result with null,
    // while dispatchResult() announces the result already held.
    if (!result.isUndefined())
        setResult(result);
    return dispatchEvent(createEvent(event::ServiceEvent::RESULT));
}

bool Operation::dispatchFault(const rt::Value& fault)
{
    if (!fault.isUndefined())
        setFault(fault);
    return dispatchEvent(createEvent(event::ServiceEvent::FAULT));
}

bool Operation::dispatchInvoke()
{
    return dispatchEvent(createEvent(event::ServiceEvent::INVOKE));
}

// The clean-up sits here, not in dispatchResult and dispatchFault, so that an answer event
// dispatched directly is covered as well. It runs before the base dispatches: a listener that
// executes the operation again starts a new timer, which a later stop would kill.
bool Operation::dispatchEvent(const rt::EventPtr& event)
{
    if (event && (event->type() == CommandEvent::RESULT || event->type() == CommandEvent::FAULT)) {
        m_answered = true;
        stopTimeout();
        releaseWaitingWindow();
    } else if (event && (event->type() == CommandEvent::TIMEOUT || event->type() == CommandEvent::CANCEL)) {
        // The caller waits no more: the overlay, which blocks every input,
        // must not stay up for an answer that may never come.
        releaseWaitingWindow();
    }
    return AsyncCommand::dispatchEvent(event);
}

void Operation::handleInvokeEvent(const rt::EventPtr&)
{
    dispatchInvoke();
}

void Operation::handleResultEvent(const rt::EventPtr& event)
{
    const auto notice = std::dynamic_pointer_cast<rt::remoting::ResultEvent>(event);
    // An event of another class gives an undefined value, so "result" still goes out with the
    // stored result unchanged.
    dispatchResult(notice ? notice->result() : rt::Value());
}

void Operation::handleFaultEvent(const rt::EventPtr& event)
{
    const auto notice = std::dynamic_pointer_cast<rt::remoting::FaultEvent>(event);
    // As with results, an event that is no FaultEvent announces the stored fault.
    dispatchFault(notice ? rt::toValue(notice->fault()) : rt::Value());
}

void Operation::handleProgressEvent(const rt::EventPtr& event)
{
    const auto notice = std::dynamic_pointer_cast<rt::ProgressEvent>(event);
    // An event without byte counts is reported as 0 of 0.
    dispatchProgress(notice ? notice->bytesLoaded() : 0, notice ? notice->bytesTotal() : 0);
}

void Operation::handleTimeoutEvent(const rt::EventPtr&)
{
    dispatchTimeout();
}

void Operation::handleCancelEvent(const rt::EventPtr&)
{
    dispatchCancel();
}

IOperationPtr Operation::addOperationListener(const rt::Listener& result, const rt::Listener& fault,
                                              const rt::Listener& progress, const rt::Listener& timeout,
                                              const rt::Listener& cancel, bool useCapture, int priority,
                                              bool useWeakReference)
{
    addCommandListener(result, fault, progress, timeout, cancel, useCapture, priority, useWeakReference);
    return selfOperation();
}

IOperationPtr Operation::removeOperationListener(const rt::Listener& result, const rt::Listener& fault,
                                                 const rt::Listener& progress, const rt::Listener& timeout,
                                                 const rt::Listener& cancel, bool useCapture)
{
    removeCommandListener(result, fault, progress, timeout, cancel, useCapture);
    return selfOperation();
}

ActionPtr Operation::addActionListener(const rt::Listener& result, const rt::Listener& fault,
                                       const rt::Listener& progress, const rt::Listener& timeout,
                                       const rt::Listener& cancel, bool useCapture, int priority, bool useWeakReference)
{
    // Both action variants go through the operation ones, so a listener can be added under one
    // name and removed under the other.
    return addOperationListener(result, fault, progress, timeout, cancel, useCapture, priority, useWeakReference);
}

ActionPtr Operation::removeActionListener(const rt::Listener& result, const rt::Listener& fault,
                                          const rt::Listener& progress, const rt::Listener& timeout,
                                          const rt::Listener& cancel, bool useCapture)
{
    return removeOperationListener(result, fault, progress, timeout, cancel, useCapture);
}

// "invoke" is not among the five listeners of addOperationListener and has its own registration
// pair.
void Operation::addInvokeListener(const rt::Listener& listener, bool useCapture, int priority, bool useWeakReference)
{
    addEventListener(event::ServiceEvent::INVOKE, listener, useCapture, priority, useWeakReference);
}

void Operation::removeInvokeListener(const rt::Listener& listener, bool useCapture)
{
    removeEventListener(event::ServiceEvent::INVOKE, listener, useCapture);
}

IOperationPtr Operation::showWaitingWindow(const QString& text, int position)
{
    // One operation takes at most one hold, so a second call before the release changes neither
    // text nor position. After an answer no hold is taken, since the release that goes with the
    // answer has already passed.
    if (!m_holdsWaitingWindow && !m_answered) {
        m_holdsWaitingWindow = true;
        window::WaitingWindow::hold(text, false, position);
    }
    return selfOperation();
}

void Operation::releaseWaitingWindow()
{
    // The flag is cleared before the release, so an answer followed by the destructor gives back a
    // single hold, and an operation that never took one gives back none.
    if (!std::exchange(m_holdsWaitingWindow, false))
        return;
    window::WaitingWindow::release();
}

void Operation::startTimeout()
{
    // Executing again replaces the earlier count, so two timers never run for one operation.
    stopTimeout();
    if (timeout() <= 0)
        return;
    // The second argument limits the timer to a single tick.
    m_timer = rt::make<rt::Timer>(timeout(), 1);
    m_timer->addEventListener(QStringLiteral("timer"), rt::Listener(this, &Operation::timeoutHandler));
    m_timer->start();
}

void Operation::stopTimeout()
{
    // The field is emptied before the timer is stopped, which makes repeated calls harmless.
    if (const auto timer = std::exchange(m_timer, nullptr))
        timer->stop();
}

void Operation::timeoutHandler(const rt::EventPtr&)
{
    // The spent timer is dropped before listeners run, so one that retries with execute() keeps
    // the new timer it starts.
    stopTimeout();
    dispatchTimeout();
}

// From here to removeAction, the composite interface is refused by throwing, even for plain reads
// such as kind() and numCommands(). Code that walks commands generically must not ask an operation
// for its children.
kernel::command::CompositeKind Operation::kind() const
{
    unsupported();
}

void Operation::setKind(kernel::command::CompositeKind)
{
    unsupported();
}

int Operation::numCommands() const
{
    unsupported();
}

CompositePtr Operation::addCommand(const kernel::command::ICommandPtr&)
{
    unsupported();
}

CompositePtr Operation::addCommandAt(const kernel::command::ICommandPtr&, int)
{
    unsupported();
}

CompositePtr Operation::addOperation(const rt::Value&, const rt::ValueList&)
{
    unsupported();
}

CompositePtr Operation::addOperationAt(const rt::Value&, int, const rt::ValueList&)
{
    unsupported();
}

CompositePtr Operation::removeCommand(const kernel::command::ICommandPtr&)
{
    unsupported();
}

ActionPtr Operation::addAction(const ActionPtr&)
{
    unsupported();
}

ActionPtr Operation::addActionAt(const ActionPtr&, int)
{
    unsupported();
}

ActionPtr Operation::removeAction(const ActionPtr&)
{
    unsupported();
}

rt::XmlPtr Operation::getDataXML(const rt::XmlPtr& xml, bool create)
{
    // With "." the data has no wrapper of its own, so the root is returned whether or not creation
    // was asked for.
    if (dataClassification() == QLatin1String("."))
        return xml;
    return AsyncCommand::getDataXML(xml, create);
}

// The order matters to unmarshal, which recognises the metadata by its place as the first element.
// Parts that have no element form are skipped without a trace in the XML.
void Operation::marshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    if (const rt::Value part = metadata(); isElementForm(part))
        putElement(xml, part);
    // The properties element is requested for creation only when there are own properties to
    // write.
    marshalProperties(getPropertiesXML(xml, kernel::util::ObjectUtils::hasOwnProperties(properties())));
    // The wrapper is created inside the condition, so data without an element form leaves no empty
    // wrapper behind.
    if (const rt::Value part = data(); isElementForm(part))
        putElement(getDataXML(xml, true), part);
    if (const rt::Value part = context(); isElementForm(part))
        putElement(xml, part);
}

// Takes metadata, properties and data in that order, and does not read the context back. Both
// wrappers are looked up without creation, so reading does not add them to the given XML.
void Operation::unmarshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    // The metadata is the first element, unless that is the properties or the data's wrapper.
    const rt::XmlPtr dataWrapper = getDataXML(xml, false);
    // The wrapper is compared by identity, not by name, so it has to be looked up before this
    // test. If the first element is the properties element, no metadata is taken and the held one
    // stays.
    if (const rt::XmlPtr first = xml->firstChild(QStringLiteral("*"));
        first && first->localName() != PROPERTIES && first != dataWrapper)
        takeElement(
            xml, [this] { return metadata(); }, METADATA_CHANGE, [this](const rt::Value& v) { setMetadata(v); });
    unmarshalProperties(getPropertiesXML(xml, false));
    // Data is taken only from a separate wrapper; when the lookup gives none or the root itself,
    // the held data stays.
    if (dataWrapper && dataWrapper != xml)
        takeElement(
            dataWrapper, [this] { return data(); }, DATA_CHANGE, [this](const rt::Value& v) { setData(v); });
}

} // namespace os::ui::rpc
