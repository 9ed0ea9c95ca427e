/*
 * Keeps handlers as plain runtime values and leaves the question of whether one is a function to
 * the moment an event arrives. Storing a handler therefore cannot fail, and replacing one takes
 * effect with the next event of its kind.
 */
#pragma once

#include "os/kernel/lang/ICallback.h"
#include "rt/core/Object.h"

namespace os::kernel::lang {

// Up to five answer functions, each called with the event of its name; an
// empty one does nothing. An action makes one from its constructor's
// functions.
class Callback : public rt::Object, public virtual ICallback {
    RT_OBJECT
public:
    // These constants cover four of the five handlers; there is none for cancel.
    static inline const QString RESULT = QStringLiteral("result");
    static inline const QString FAULT = QStringLiteral("fault");
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString TIMEOUT = QStringLiteral("timeout");

    // Every argument may be left out, so a Callback can start empty and get its handlers through
    // the setters.
    explicit Callback(const rt::Value& result = rt::Value::null(), const rt::Value& fault = rt::Value::null(),
                      const rt::Value& progress = rt::Value::null(), const rt::Value& timeout = rt::Value::null(),
                      const rt::Value& cancel = rt::Value::null());
    ~Callback() override;

    const rt::Value& resultHandler() const { return m_resultHandler; }
    void setResultHandler(const rt::Value& handler) { m_resultHandler = handler; }
    const rt::Value& faultHandler() const { return m_faultHandler; }
    void setFaultHandler(const rt::Value& handler) { m_faultHandler = handler; }
    const rt::Value& progressHandler() const { return m_progressHandler; }
    void setProgressHandler(const rt::Value& handler) { m_progressHandler = handler; }
    const rt::Value& timeoutHandler() const { return m_timeoutHandler; }
    void setTimeoutHandler(const rt::Value& handler) { m_timeoutHandler = handler; }
    const rt::Value& cancelHandler() const { return m_cancelHandler; }
    void setCancelHandler(const rt::Value& handler) { m_cancelHandler = handler; }

    void handleResult(const rt::EventPtr& event) override;
    void handleFault(const rt::EventPtr& event) override;
    void handleProgress(const rt::EventPtr& event) override;
    void handleTimeout(const rt::EventPtr& event) override;
    // The only one of the five not marked as an override.
    void handleCancel(const rt::EventPtr& event);

private:
    // Static because it needs nothing but the handler and the event it is given.
    static void callWith(const rt::Value& handler, const rt::EventPtr& event);

    // Any value is accepted here unchecked; null means that events of this kind are ignored.
    rt::Value m_resultHandler;
    rt::Value m_faultHandler;
    rt::Value m_progressHandler;
    rt::Value m_timeoutHandler;
    rt::Value m_cancelHandler;
};

using CallbackPtr = std::shared_ptr<Callback>;

} // namespace os::kernel::lang
