#pragma once

#include "os/kernel/command/ICommand.h"
#include "os/kernel/lang/ICallback.h"
#include "os/kernel/lang/IOwnerAware.h"
#include "rt/events/Listener.h"

#include <cstdint>

namespace os::kernel::command {

class IAsyncCommand;
using IAsyncCommandPtr = std::shared_ptr<IAsyncCommand>;

// A command with an answer: a result or a fault, progress of a total, a time
// limit carried for whoever counts time, a callback, and the answer events
// "result", "fault", "progress", "timeout" and "cancel". A listener of
// "result", "fault" or "progress" added after such an event was dispatched is
// called at once (the replay), so callers may run first and listen after.
//
// Fluent setters give the command back. The get/set pairs below the
// accessors are the names the rest of the system calls; they are the
// accessors under another name.
class IAsyncCommand : public virtual ICommand, public virtual lang::IOwnerAware {
    RT_INTERFACE
public:
    virtual rt::Value result() const = 0;
    virtual IAsyncCommandPtr setResult(const rt::Value& result) = 0;
    // The fault; `error` is the same field under the name of completion contracts.
    virtual rt::Value fault() const = 0;
    virtual IAsyncCommandPtr setFault(const rt::Value& fault) = 0;
    virtual std::uint32_t progress() const = 0;
    virtual IAsyncCommandPtr setProgress(std::uint32_t progress) = 0;
    virtual std::uint32_t total() const = 0;
    virtual IAsyncCommandPtr setTotal(std::uint32_t total) = 0;
    virtual int timeout() const = 0;
    virtual void setTimeout(int timeout) = 0;
    virtual lang::ICallbackPtr callback() const = 0;
    virtual IAsyncCommandPtr setCallback(const lang::ICallbackPtr& callback) = 0;

    rt::Value getResult() const { return result(); }
    rt::Value getFault() const { return fault(); }
    rt::Value error() const { return fault(); }
    IAsyncCommandPtr setError(const rt::Value& error) { return setFault(error); }
    std::uint32_t getProgress() const { return progress(); }
    std::uint32_t getTotal() const { return total(); }
    lang::ICallbackPtr getCallback() const { return callback(); }
    lang::ICallbackPtr getAsyncCallback() const { return callback(); }
    IAsyncCommandPtr setAsyncCallback(const lang::ICallbackPtr& callback) { return setCallback(callback); }
    rt::Value getAsyncContext() const { return getCommandContext(); }
    ICommandPtr setAsyncContext(const rt::Value& context) { return setCommandContext(context); }

    // Each gives the dispatch outcome. A present, non-null value becomes the
    // result (the fault); a progress or total above 0 replaces its field. An
    // absent answer is undefined, so that a command which stores null (an
    // operation) can tell it apart.
    virtual bool dispatchResult(const rt::Value& result = rt::Value()) = 0;
    virtual bool dispatchFault(const rt::Value& fault = rt::Value()) = 0;
    virtual bool dispatchProgress(std::uint32_t progress = 0, std::uint32_t total = 0) = 0;
    virtual bool dispatchTimeout() = 0;
    virtual bool dispatchCancel() = 0;
    // dispatchCancel().
    virtual void cancel() = 0;

    // The five listeners (any may be invalid, meaning none) for "result",
    // "fault", "progress", "timeout" and "cancel", in that order.
    virtual IAsyncCommandPtr addCommandListener(const rt::Listener& result, const rt::Listener& fault = {},
                                                const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                                const rt::Listener& cancel = {}, bool useCapture = false,
                                                int priority = 0, bool useWeakReference = false) = 0;
    virtual IAsyncCommandPtr removeCommandListener(const rt::Listener& result, const rt::Listener& fault = {},
                                                   const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                                   const rt::Listener& cancel = {}, bool useCapture = false) = 0;

    virtual void addExecuteListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                    bool useWeakReference = false) = 0;
    virtual void removeExecuteListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual void addResultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                   bool useWeakReference = false) = 0;
    virtual void removeResultListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual void addFaultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                  bool useWeakReference = false) = 0;
    virtual void removeFaultListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual void addProgressListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                     bool useWeakReference = false) = 0;
    virtual void removeProgressListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual void addTimeoutListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                    bool useWeakReference = false) = 0;
    virtual void removeTimeoutListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual void addCancelListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                   bool useWeakReference = false) = 0;
    virtual void removeCancelListener(const rt::Listener& listener, bool useCapture = false) = 0;
    // "result" and "fault" under the names of completion contracts.
    virtual void addCompleteListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                     bool useWeakReference = false) = 0;
    virtual void removeCompleteListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual void addErrorListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                  bool useWeakReference = false) = 0;
    virtual void removeErrorListener(const rt::Listener& listener, bool useCapture = false) = 0;
};

} // namespace os::kernel::command
