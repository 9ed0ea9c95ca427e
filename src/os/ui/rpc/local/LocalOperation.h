#pragma once

#include "os/ui/rpc/Operation.h"

namespace os::ui::rpc::local {

// An operation answered by its service's local object: each execution calls
// the object's method of the operation's name (a method of the object's
// class, found by name) with the operation's arguments, within execute():
// - a returned IOperation is chained: its "result" and "fault" are
//   dispatched again, unchanged, on this operation, which also takes its
//   answer, so a listener added later reads it too; the inner operation holds
//   this one until it answers;
// - any other returned value is the result;
// - a throw, a missing method or a missing local object is a "fault" whose
//   fault record has the error's number as code, its message, and its text.
class LocalOperation : public Operation {
    RT_OBJECT
public:
    explicit LocalOperation(const IServicePtr& service = nullptr, const QString& name = QString(),
                            const rt::Value& context = rt::Value::null(), const rt::Value& owner = rt::Value::null());
    ~LocalOperation() override;

    rt::Value handle(const rt::EventPtr& event) override;

private:
    void chain(const IOperationPtr& inner);
    void fail(const rt::Error& error);
};

} // namespace os::ui::rpc::local
