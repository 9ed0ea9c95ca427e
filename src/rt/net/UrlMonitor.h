#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/net/HttpLoader.h"
#include "rt/net/HttpRequest.h"

namespace rt {

// Watches whether an address answers: start() sends its request (a HEAD
// unless the request says otherwise) and, at each "change" of
// NetworkConnectivity while it runs, sends it again. Each check ends in one
// "status" StatusEvent whose code is "Service.available" (an answer below
// 400) or "Service.unavailable" (400 or more, or no answer at all);
// statusCode() is the HTTP status of the last check, 0 without an answer.
// stop() ends the watch and drops a check under way. The monitor holds its
// check's loader; the connectivity notice reaches it weakly.
class UrlMonitor : public EventDispatcher {
    RT_OBJECT
public:
    static inline const QString AVAILABLE = QStringLiteral("Service.available");
    static inline const QString UNAVAILABLE = QStringLiteral("Service.unavailable");

    explicit UrlMonitor(HttpRequest request = {});
    ~UrlMonitor() override;

    const HttpRequest& request() const { return m_request; }
    bool running() const { return m_running; }
    bool available() const { return m_available; }
    int statusCode() const { return m_statusCode; }

    void start();
    void stop();

private:
    void check();
    void checked(bool answered);
    void connectivityChanged(const EventPtr& event);

    HttpRequest m_request;
    HttpLoaderPtr m_loader;
    bool m_running = false;
    bool m_available = false;
    int m_statusCode = 0;
};

using UrlMonitorPtr = std::shared_ptr<UrlMonitor>;

} // namespace rt
