#pragma once

#include "os/kernel/action/IAction.h"

namespace os::ui::rpc {

class IService;
using IServicePtr = std::shared_ptr<IService>;
class IOperation;
using IOperationPtr = std::shared_ptr<IOperation>;

// One asynchronous call of one method of a service: its name, its argument
// list (the context), the service and the owner. It answers with
// ServiceEvents and replays an earlier "result", "fault" or "progress" to a
// listener added later, so a caller may listen after the call was made, even
// when it answered within it.
class IOperation : public virtual kernel::action::IAction {
    RT_INTERFACE
public:
    // The prompt is centred.
    static constexpr int WAITING_WINDOW_POSITION = 21;

    virtual IServicePtr service() const = 0;
    virtual void setService(const IServicePtr& service) = 0;

    virtual rt::Value getOperationContext() const = 0;
    virtual IOperationPtr setOperationContext(const rt::Value& context) = 0;
    virtual kernel::lang::ICallbackPtr getOperationCallback() const = 0;
    virtual IOperationPtr setOperationCallback(const kernel::lang::ICallbackPtr& callback) = 0;

    // The five listeners (any may be invalid, meaning none) for "result",
    // "fault", "progress", "timeout" and "cancel", in that order.
    virtual IOperationPtr addOperationListener(const rt::Listener& result, const rt::Listener& fault = {},
                                               const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                               const rt::Listener& cancel = {}, bool useCapture = false,
                                               int priority = 0, bool useWeakReference = false) = 0;
    virtual IOperationPtr removeOperationListener(const rt::Listener& result, const rt::Listener& fault = {},
                                                  const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                                  const rt::Listener& cancel = {}, bool useCapture = false) = 0;

    // Puts up the application's waiting window until this operation answers,
    // times out or is cancelled; nothing when it has answered already.
    virtual IOperationPtr showWaitingWindow(const QString& text = QString(),
                                            int position = WAITING_WINDOW_POSITION) = 0;
};

} // namespace os::ui::rpc
