#pragma once

#include "rt/events/EventDispatcher.h"

namespace rt {
class Timer;
}
namespace os::ui::action {
class ServiceAction;
}
namespace os::ui::rpc {
class IService;
}

namespace qiv::vesk::live::controller {

// A monitor that repeats one remote call every `monitorInterval` ms and
// announces each answer as its own "result" ActionEvent (data: the call's
// result). It knows nothing of what it polls: the host gives the action,
// optionally a `service` put on the action before every call, and the
// argument list `actionContext`.
//
// start() restarts from idle or polling (one timer at most; the first call
// one interval after this start); stop() is safe at any time. Each tick
// hands the action a fresh copy of `actionContext` ([null] when unset), as
// the action writes its operation name into the array it is given. The
// action runs one call at a time, so a tick while a call is out starts
// nothing. Faults are not passed on.
//
// Lifetime: the host owns it; it owns its timer and holds its action and
// service; the action hears the monitor weakly.
class LiveController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString RESULT = QStringLiteral("result");
    static constexpr int DEFAULT_INTERVAL = 3000;

    explicit LiveController(const rt::Value& target = rt::Value::null());
    ~LiveController() override;

    int monitorInterval() const { return m_monitorInterval; }
    void setMonitorInterval(int interval);
    const std::shared_ptr<os::ui::action::ServiceAction>& action() const { return m_action; }
    void setAction(const std::shared_ptr<os::ui::action::ServiceAction>& action);
    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }
    void setService(const std::shared_ptr<os::ui::rpc::IService>& service);
    const rt::Value& actionContext() const { return m_actionContext; }
    void setActionContext(const rt::Value& context) { m_actionContext = context; }
    const rt::Value& monitorName() const { return m_monitorName; }
    void setMonitorName(const rt::Value& name) { m_monitorName = name; }
    // Whether a timer runs.
    bool polling() const { return m_timer != nullptr; }

    void start();
    void stop();

private:
    void tick(const rt::EventPtr& event);
    void actionResult(const rt::EventPtr& event);

    int m_monitorInterval = DEFAULT_INTERVAL;
    std::shared_ptr<os::ui::action::ServiceAction> m_action;
    std::shared_ptr<os::ui::rpc::IService> m_service;
    rt::Value m_actionContext = rt::Value::null();
    rt::Value m_monitorName = rt::Value::null();
    std::shared_ptr<rt::Timer> m_timer;
};

using LiveControllerPtr = std::shared_ptr<LiveController>;

} // namespace qiv::vesk::live::controller
