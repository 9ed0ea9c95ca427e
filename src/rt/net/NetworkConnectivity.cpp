/*
 * Turns two sources of network news into one change event. The constructor picks the source once:
 * Qt's reachability signal if a backend loads and yields an instance, otherwise a repeating timer.
 * Both paths end in notifyChanged(), which callers may also use directly.
 */
#include "rt/net/NetworkConnectivity.h"

#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/TimerEvent.h"
#include "rt/loop/Guarded.h"

#include <QNetworkInformation>

namespace rt {

namespace {
bool& backendAllowed()
{
    static bool allowed = true;
    return allowed;
}
} // namespace

RT_DEFINE_CLASS(NetworkConnectivity, "rt.net::NetworkConnectivity", b)
{
    b.base<EventDispatcher>().method("notifyChanged", &NetworkConnectivity::notifyChanged);
}

std::shared_ptr<NetworkConnectivity> NetworkConnectivity::getInstance()
{
    static std::shared_ptr<NetworkConnectivity> instance;
    if (!instance) {
        instance = make<NetworkConnectivity>();
        // The callback drops the shared pointer, so the next getInstance() makes a new object and
        // registers the callback again.
        Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void NetworkConnectivity::setSystemBackendAllowed(bool allowed)
{
    // Read only in the constructor, so an instance that already exists keeps its source.
    backendAllowed() = allowed;
}

NetworkConnectivity::NetworkConnectivity()
{
    // The flag is tested first, so a disallowed backend is not even loaded.
    if (backendAllowed() && QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        if (QNetworkInformation* information = QNetworkInformation::instance()) {
            // Set only once an instance is in hand; a backend that loads without one still leaves
            // the timer to be started below.
            m_systemBackend = true;
            // A signal of Qt's is an entry point of the loop.
            QObject::connect(information, &QNetworkInformation::reachabilityChanged, information,
                             [this, life = lifeToken()] {
                                 // The connection's context is Qt's object, so it can outlast this
                                 // one; the life token is checked before this object is touched.
                                 runGuarded("a network change", CHANGE, [&] {
                                     if (!life.expired())
                                         notifyChanged();
                                 });
                             });
        }
    }
    if (!m_systemBackend) {
        m_poll = make<Timer>(POLL_MS);
        m_poll->addEventListener(TimerEvent::TIMER, Listener(this, &NetworkConnectivity::tick));
        m_poll->start();
    }
}

NetworkConnectivity::~NetworkConnectivity()
{
    if (m_poll)
        m_poll->stop();
}

void NetworkConnectivity::tick(const EventPtr& /*event*/)
{
    notifyChanged();
}

void NetworkConnectivity::notifyChanged()
{
    dispatchEvent(makeEvent(CHANGE));
}

} // namespace rt
