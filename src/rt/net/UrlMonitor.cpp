/*
 * Checks whether an address answers, once at start() and again at each connectivity change. Each
 * check() uses a fresh loader whose final event leads to checked(), which updates the result and
 * dispatches a status event. At most one loader is current, held in m_loader until it ends, is
 * replaced or is stopped.
 */
#include "rt/net/UrlMonitor.h"

#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/events/StatusEvent.h"
#include "rt/net/NetworkConnectivity.h"

namespace rt {

RT_DEFINE_CLASS(UrlMonitor, "rt.net::UrlMonitor", b)
{
    b.base<EventDispatcher>()
        .property("running", &UrlMonitor::running)
        .property("available", &UrlMonitor::available)
        .method("start", &UrlMonitor::start)
        .method("stop", &UrlMonitor::stop);
}

UrlMonitor::UrlMonitor(HttpRequest request) : m_request(std::move(request))
{
    // Only the status of the answer is used, so a GET need not fetch a body; other methods are
    // sent as given.
    if (m_request.method == HttpRequest::GET)
        m_request.method = HttpRequest::HEAD;
}

UrlMonitor::~UrlMonitor()
{
    if (m_loader)
        m_loader->close();
}

void UrlMonitor::start()
{
    if (m_running)
        return;
    // Set before the first check; a second start() returns above and so adds no second listener.
    m_running = true;
    NetworkConnectivity::getInstance()->addEventListener(NetworkConnectivity::CHANGE,
                                                         Listener(this, &UrlMonitor::connectivityChanged));
    check();
}

void UrlMonitor::stop()
{
    if (!m_running)
        return;
    m_running = false;
    NetworkConnectivity::getInstance()->removeEventListener(NetworkConnectivity::CHANGE,
                                                            Listener(this, &UrlMonitor::connectivityChanged));
    // Empties m_loader before closing; a closed loader dispatches nothing more, so stopping yields
    // no status event.
    if (m_loader)
        std::exchange(m_loader, nullptr)->close();
}

void UrlMonitor::connectivityChanged(const EventPtr& /*event*/)
{
    if (m_running)
        check();
}

void UrlMonitor::check()
{
    // Changes may come faster than answers; closing the earlier loader means only the newest check
    // reports.
    if (m_loader)
        m_loader->close();
    m_loader = HttpLoader::create();
    const auto ended = [this](bool answered) {
        return Listener::bound(this, [this, answered](const EventPtr&) { checked(answered); });
    };
    m_loader->addEventListener(Event::COMPLETE, ended(true));
    m_loader->addEventListener(IOErrorEvent::IO_ERROR, ended(false));
    m_loader->addEventListener(SecurityErrorEvent::SECURITY_ERROR, ended(false));
    m_loader->load(m_request);
}

void UrlMonitor::checked(bool answered)
{
    // Taken out before the dispatch below, so a listener that triggers a new check does not have
    // its loader cleared here.
    const HttpLoaderPtr loader = std::exchange(m_loader, nullptr);
    m_statusCode = loader ? loader->status() : 0;
    // Completion alone is not enough: 204 counts as available, but a transfer that completes with
    // status 0 does not, nor does 404.
    m_available = answered && m_statusCode > 0 && m_statusCode < 400;
    dispatchEvent(make<StatusEvent>(StatusEvent::STATUS, false, false, m_available ? AVAILABLE : UNAVAILABLE,
                                    QStringLiteral("status")));
}

} // namespace rt
