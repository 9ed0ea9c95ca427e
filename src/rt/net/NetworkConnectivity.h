#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/loop/Timer.h"

#include <memory>

namespace rt {

// Tells that the device's network connection may have changed: one "change"
// event each time. Where Qt Network's system backend for reachability loads,
// each change of reachability it reports is one "change"; without a backend
// (and in tests that ask for none) a "change" comes every 60 s on the
// runtime's timer, so that whoever watches checks again. notifyChanged()
// announces one at once (tests). One instance, made on first use, kept
// until the singletons are made anew.
class NetworkConnectivity : public EventDispatcher {
    RT_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static constexpr int POLL_MS = 60000;

    static std::shared_ptr<NetworkConnectivity> getInstance();
    // Whether the instance made next may use the system's backend (tests
    // turn it off, so that only the timer and notifyChanged() speak).
    static void setSystemBackendAllowed(bool allowed);

    NetworkConnectivity();
    ~NetworkConnectivity() override;

    // The system's backend serves (no timer runs).
    bool usesSystemBackend() const { return m_systemBackend; }
    void notifyChanged();

private:
    void tick(const EventPtr& event);

    bool m_systemBackend = false;
    std::shared_ptr<Timer> m_poll;
};

using NetworkConnectivityPtr = std::shared_ptr<NetworkConnectivity>;

} // namespace rt
