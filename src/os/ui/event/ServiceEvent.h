#pragma once

#include "os/kernel/event/ActionEvent.h"

namespace os::ui::rpc {
class IOperation;
using IOperationPtr = std::shared_ptr<IOperation>;
} // namespace os::ui::rpc

namespace os::ui::event {

// The event of one call of a service: every operation dispatches it, and the
// service relays it. Its result, fault, progress, total, time-out and
// context are those of the operation that made it, read and written through
// (an assignment to `result` changes the operation's result for every later
// reader). Dynamic: listeners may attach named values of their own.
class ServiceEvent : public kernel::event::ActionEvent {
    RT_OBJECT
public:
    static inline const QString INVOKE = QStringLiteral("invoke");
    static inline const QString RESULT = QStringLiteral("result");
    static inline const QString FAULT = QStringLiteral("fault");
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString TIMEOUT = QStringLiteral("timeout");
    static inline const QString CANCEL = QStringLiteral("cancel");

    explicit ServiceEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                          const rpc::IOperationPtr& operation = nullptr, bool bubbles = false, bool cancelable = false);
    ~ServiceEvent() override;

    // The command when it is an operation, else null; writing it sets `command`.
    rpc::IOperationPtr operation() const;
    void setOperation(const rpc::IOperationPtr& operation);

    // Type, data, the context as read, the operation and the flags.
    rt::EventPtr clone() const override;
    QString toString() const override;
};

using ServiceEventPtr = std::shared_ptr<ServiceEvent>;

} // namespace os::ui::event
