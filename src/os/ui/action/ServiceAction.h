#pragma once

#include "os/ui/action/IServiceAction.h"
#include "os/ui/action/ViewAction.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/IService.h"

namespace os::ui::action {

// Calls one operation of one remote destination and reports its answer.
// `uri` "destination.operation" names both when they are not set (the last
// "." splits them unless it is the first character); a service named by
// text is made once, on first read, as a Service of the action's owner.
//
// A caller sets a new argument array as the action's `context` for each
// execution (setContext, the constructor, or call(context, properties)) and
// listens for "result" and "fault". The command context, a slot of its own,
// is not read. The operation is called with the items
// of that array, then its name is put in front of the same array, which
// stays the action's context (a context that is no array is called as the
// one argument and left unchanged: the context becomes [name, context]).
// One call runs at a time: an execution while one is out does nothing. With
// `waiting` a text, the operation's waiting window shows it until the answer.
// The result becomes the action's data and is reported; a view, when set,
// then opens with it, and the target gets its values from the action. A
// fault is reported as the action's fault. A time-out or cancel of the
// operation also ends the call, reported as the action's "timeout" or
// "cancel"; a late result still reports.
//
// Lifetime: its owner holds it; the operation under way holds its own
// listeners on the action weakly.
class ServiceAction : public ViewAction, public virtual IServiceAction {
    RT_OBJECT
public:
    // OBJECT and SERVICE are the contract's.
    static inline const QString REMOTE = QStringLiteral("remote");
    static inline const QString MESSAGE = QStringLiteral("message");

    explicit ServiceAction(const QString& name = QString(), const QString& uri = QString(),
                           const rt::Value& context = rt::Value::null(), const rt::Value& owner = rt::Value::null());
    ~ServiceAction() override;

    rpc::IServicePtr service() const;
    // A service, or the name of one.
    void setService(const rt::Value& service);
    QString operation() const;
    void setOperation(const QString& operation) { m_operation = operation; }
    kernel::lang::IFactoryPtr resultItemFactory() const override { return m_resultItemFactory; }
    void setResultItemFactory(const rt::Value& factory) override;
    rt::Value waiting() const { return m_waiting; }
    void setWaiting(const rt::Value& waiting) { m_waiting = waiting; }
    bool executing() const { return m_executing; }

    rt::Value handle(const rt::EventPtr& event) override;
    virtual rpc::IOperationPtr invoke(const rt::Value& context = rt::Value::null(),
                                      const rt::Value& properties = rt::Value::null());

protected:
    virtual void handleResult(const rt::EventPtr& event);
    virtual void handleFault(const rt::EventPtr& event);
    void handleEnd(const rt::EventPtr& event);

private:
    // The text of `uri` before (true) or after (false) its last ".", when that "." is not the first character.
    QString uriPart(bool destination) const;

    mutable rt::Value m_service = rt::Value::null();
    QString m_operation;
    kernel::lang::IFactoryPtr m_resultItemFactory;
    rt::Value m_waiting = rt::Value::null();
    bool m_executing = false;
};

using ServiceActionPtr = std::shared_ptr<ServiceAction>;

} // namespace os::ui::action
