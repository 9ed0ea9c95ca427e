#pragma once

#include "os/kernel/command/Command.h"
#include "os/kernel/command/IAsyncCommand.h"

#include <array>

namespace os::kernel::command {

// A command with an answer. Each answer is one dispatch of "result",
// "fault", "progress", "timeout" or "cancel" on the command; the first
// dispatch of each of the first three is remembered for good, and from then
// on a listener added for that type is called at once with a fresh event
// (never dispatched, so without target) showing the command's values of that
// moment. The callback's handlers are listeners like any other, added when
// the callback is set and removed when it is replaced.
class AsyncCommand : public Command, public virtual IAsyncCommand {
    RT_OBJECT
public:
    explicit AsyncCommand(const QString& name = QString(), const rt::Value& context = rt::Value::null(),
                          const rt::Value& owner = rt::Value::null());
    ~AsyncCommand() override;

    rt::Value result() const override { return m_result; }
    IAsyncCommandPtr setResult(const rt::Value& result) override;
    rt::Value fault() const override { return m_fault; }
    IAsyncCommandPtr setFault(const rt::Value& fault) override;
    std::uint32_t progress() const override { return m_progress; }
    IAsyncCommandPtr setProgress(std::uint32_t progress) override;
    std::uint32_t total() const override { return m_total; }
    IAsyncCommandPtr setTotal(std::uint32_t total) override;
    int timeout() const override { return m_timeout; }
    void setTimeout(int timeout) override;
    lang::ICallbackPtr callback() const override { return m_callback; }
    IAsyncCommandPtr setCallback(const lang::ICallbackPtr& callback) override;

    bool dispatchResult(const rt::Value& result = rt::Value()) override;
    bool dispatchFault(const rt::Value& fault = rt::Value()) override;
    bool dispatchProgress(std::uint32_t progress = 0, std::uint32_t total = 0) override;
    bool dispatchTimeout() override;
    bool dispatchCancel() override;
    void cancel() override;

    IAsyncCommandPtr addCommandListener(const rt::Listener& result, const rt::Listener& fault = {},
                                        const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                        const rt::Listener& cancel = {}, bool useCapture = false, int priority = 0,
                                        bool useWeakReference = false) override;
    IAsyncCommandPtr removeCommandListener(const rt::Listener& result, const rt::Listener& fault = {},
                                           const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                           const rt::Listener& cancel = {}, bool useCapture = false) override;

    void addExecuteListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                            bool useWeakReference = false) override;
    void removeExecuteListener(const rt::Listener& listener, bool useCapture = false) override;
    void addResultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                           bool useWeakReference = false) override;
    void removeResultListener(const rt::Listener& listener, bool useCapture = false) override;
    void addFaultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    void removeFaultListener(const rt::Listener& listener, bool useCapture = false) override;
    void addProgressListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                             bool useWeakReference = false) override;
    void removeProgressListener(const rt::Listener& listener, bool useCapture = false) override;
    void addTimeoutListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                            bool useWeakReference = false) override;
    void removeTimeoutListener(const rt::Listener& listener, bool useCapture = false) override;
    void addCancelListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                           bool useWeakReference = false) override;
    void removeCancelListener(const rt::Listener& listener, bool useCapture = false) override;
    void addCompleteListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                             bool useWeakReference = false) override;
    void removeCompleteListener(const rt::Listener& listener, bool useCapture = false) override;
    void addErrorListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    void removeErrorListener(const rt::Listener& listener, bool useCapture = false) override;

    // Registers as usual, then replays an earlier "result", "fault" or "progress".
    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    // Remembers that a "result", "fault" or "progress" went out, then dispatches.
    bool dispatchEvent(const rt::EventPtr& event) override;

    // A function value given by name (through the class record) as a
    // listener; an invalid listener, meaning none, for anything else.
    static rt::Listener listenerOf(const rt::Value& function);

private:
    rt::Value m_result = rt::Value::null();
    rt::Value m_fault = rt::Value::null();
    std::uint32_t m_progress = 0;
    std::uint32_t m_total = 0;
    int m_timeout = 0;
    lang::ICallbackPtr m_callback;
    // The listeners made for the callback's handlers (result, fault,
    // progress, timeout, cancel), kept to remove them again.
    std::array<rt::Listener, 5> m_callbackListeners;
    bool m_resultDispatched = false;
    bool m_faultDispatched = false;
    bool m_progressDispatched = false;
};

using AsyncCommandPtr = std::shared_ptr<AsyncCommand>;

} // namespace os::kernel::command
