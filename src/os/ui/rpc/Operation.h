#pragma once

#include "os/kernel/command/AsyncCommand.h"
#include "os/ui/rpc/IOperation.h"

namespace rt {
class Timer;
}

namespace os::ui::event {
class ServiceEvent;
}

namespace os::ui::rpc {

// One asynchronous call of one method of a service. It sends nothing itself:
// RemoteOperation and LocalOperation do the sending in handle(), and a plain
// Operation serves as a carrier whose holder dispatches its answer.
//
// Answers. dispatchResult and dispatchFault store any value they are given
// (0, false, "", NaN and null included) and only an absent one (undefined)
// keeps the stored answer; every "result", "fault" and "progress" that
// passes dispatchEvent, from any sender, sets its flag for good, and from
// then on a listener added for that type, by any registration path, is
// called at once with a fresh ServiceEvent.
//
// Time-out. A time-out above 0 is counted from each execute() on the loop's
// timers; when it elapses before the answer, "timeout" is dispatched (the
// request stays out, and a later answer is still dispatched). 0 means none.
//
// An operation has no children: the composite members throw
// UnsupportedError. Nothing dispatches "execute" on it.
//
// Lifetime. The operation holds its service (whose relays hear its events),
// so a caller may keep only the operation. A remote call under way is held
// by its sender until answered; a local one answers within execute().
class Operation : public kernel::command::AsyncCommand, public virtual IOperation {
    RT_OBJECT
public:
    static inline const QString OPERATION = QStringLiteral("operation");

    explicit Operation(const IServicePtr& service = nullptr, const QString& name = QString(),
                       const rt::Value& context = rt::Value::null(), const rt::Value& owner = rt::Value::null());
    ~Operation() override;

    QString classType() const override;

    IServicePtr service() const override { return m_service; }
    void setService(const IServicePtr& service) override;
    // The service's owner while none is set.
    rt::Value owner() const override;

    QString id() const override { return m_id; }
    void setId(const QString& id) override;
    QString uri() const override { return m_uri; }
    void setUri(const QString& uri) override;
    QString state() const { return m_state; }
    void setState(const QString& state);
    kernel::action::IActionMetadataPtr actionMetadata() const override;
    void setActionMetadata(const kernel::action::IActionMetadataPtr& metadata) override;
    rt::Value handler() const override { return m_handler; }
    void setHandler(const rt::Value& handler) override;

    // One command context under every name.
    rt::Value getActionContext() const override { return getCommandContext(); }
    kernel::action::IActionPtr setActionContext(const rt::Value& context) override;
    rt::Value getOperationContext() const override { return getCommandContext(); }
    IOperationPtr setOperationContext(const rt::Value& context) override;
    // One callback under every name.
    kernel::lang::ICallbackPtr getActionCallback() const override { return callback(); }
    kernel::action::IActionPtr setActionCallback(const kernel::lang::ICallbackPtr& callback) override;
    kernel::lang::ICallbackPtr getOperationCallback() const override { return callback(); }
    IOperationPtr setOperationCallback(const kernel::lang::ICallbackPtr& callback) override;

    void setTimeout(int timeout) override;

    // Ignores both arguments and executes.
    kernel::action::IActionPtr call(const rt::Value& context = rt::Value::null(),
                                    const rt::Value& properties = rt::Value::null()) override;
    // handle(null), after starting the time-out; announces nothing.
    rt::Value execute() override;
    // Sends nothing here (subclasses send); gives the operation.
    rt::Value handle(const rt::EventPtr& event) override;

    // The call's arguments: the items of the context list; none without a
    // context; a context that is no list is the one argument.
    rt::ValueList arguments() const;

    // A ServiceEvent of the type with the operation's data, context and the operation.
    std::shared_ptr<kernel::event::CommandEvent> createEvent(const QString& type) override;
    std::shared_ptr<event::ServiceEvent> createServiceEvent(const QString& type);

    // An absent (undefined) value keeps the stored one; any other is stored.
    bool dispatchResult(const rt::Value& result = rt::Value()) override;
    bool dispatchFault(const rt::Value& fault = rt::Value()) override;
    bool dispatchInvoke();
    // Sets the answer flags, stops the time-out and lets go of the waiting
    // window on an answer (the window also on a time-out or cancel), then
    // dispatches.
    bool dispatchEvent(const rt::EventPtr& event) override;

    // The remoting client's notices: an invoke notice, a ResultEvent (its
    // result), a FaultEvent (its fault), a ProgressEvent (bytes loaded and
    // total); a TimeoutEvent gives "timeout" or "cancel".
    void handleInvokeEvent(const rt::EventPtr& event);
    void handleResultEvent(const rt::EventPtr& event);
    void handleFaultEvent(const rt::EventPtr& event);
    void handleProgressEvent(const rt::EventPtr& event);
    void handleTimeoutEvent(const rt::EventPtr& event);
    void handleCancelEvent(const rt::EventPtr& event);

    IOperationPtr addOperationListener(const rt::Listener& result, const rt::Listener& fault = {},
                                       const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                       const rt::Listener& cancel = {}, bool useCapture = false, int priority = 0,
                                       bool useWeakReference = false) override;
    IOperationPtr removeOperationListener(const rt::Listener& result, const rt::Listener& fault = {},
                                          const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                          const rt::Listener& cancel = {}, bool useCapture = false) override;
    kernel::action::IActionPtr addActionListener(const rt::Listener& result, const rt::Listener& fault = {},
                                                 const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                                 const rt::Listener& cancel = {}, bool useCapture = false,
                                                 int priority = 0, bool useWeakReference = false) override;
    kernel::action::IActionPtr removeActionListener(const rt::Listener& result, const rt::Listener& fault = {},
                                                    const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                                    const rt::Listener& cancel = {}, bool useCapture = false) override;
    void addInvokeListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                           bool useWeakReference = false);
    void removeInvokeListener(const rt::Listener& listener, bool useCapture = false);

    IOperationPtr showWaitingWindow(const QString& text = QString(), int position = WAITING_WINDOW_POSITION) override;

    // No children: each throws UnsupportedError.
    kernel::command::CompositeKind kind() const override;
    void setKind(kernel::command::CompositeKind kind) override;
    int numCommands() const override;
    kernel::command::ICompositeCommandPtr addCommand(const kernel::command::ICommandPtr& command) override;
    kernel::command::ICompositeCommandPtr addCommandAt(const kernel::command::ICommandPtr& command, int index) override;
    kernel::command::ICompositeCommandPtr addOperation(const rt::Value& operationClass,
                                                       const rt::ValueList& args = {}) override;
    kernel::command::ICompositeCommandPtr addOperationAt(const rt::Value& operationClass, int index,
                                                         const rt::ValueList& args = {}) override;
    kernel::command::ICompositeCommandPtr removeCommand(const kernel::command::ICommandPtr& command) override;
    kernel::action::IActionPtr addAction(const kernel::action::IActionPtr& action) override;
    kernel::action::IActionPtr addActionAt(const kernel::action::IActionPtr& action, int index) override;
    kernel::action::IActionPtr removeAction(const kernel::action::IActionPtr& action) override;

    // The metadata, the properties, the data (in its wrapper; "." is the root
    // itself) and the context, each written only in its element form; an
    // argument list is none, so a call's arguments are not written.
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    rt::XmlPtr getDataXML(const rt::XmlPtr& xml, bool create = false) override;
    // This operation under one of its interfaces.
    IOperationPtr selfOperation() { return shareAs<IOperation>(this); }

private:
    void startTimeout();
    void stopTimeout();
    void timeoutHandler(const rt::EventPtr& event);
    void releaseWaitingWindow();

    IServicePtr m_service;
    QString m_id;
    QString m_uri;
    QString m_state;
    rt::Value m_handler = rt::Value::null();
    std::shared_ptr<rt::Timer> m_timer;
    // A result or a fault has passed dispatchEvent.
    bool m_answered = false;
    bool m_holdsWaitingWindow = false;
};

using OperationPtr = std::shared_ptr<Operation>;

} // namespace os::ui::rpc
