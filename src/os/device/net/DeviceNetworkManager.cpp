/*
 * Drives a chain of probes through events, one entry at a time: monitor() starts a probe, its
 * status event leads to reported(), and that either sets the network or calls monitor() for the
 * next entry. m_monitors is the shared state: a status counts only while its monitor is in that
 * list. A changed connection starts the chain again from the first entry.
 */
#include "os/device/net/DeviceNetworkManager.h"

#include "os/kernel/core/Core.h"
#include "rt/core/Class.h"
#include "rt/events/StatusEvent.h"
#include "rt/log/Log.h"
#include "rt/net/NetworkConnectivity.h"

namespace os::device::net {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("DeviceNetworkManager"));
    return l;
}
} // namespace

RT_DEFINE_CLASS(DeviceNetworkManager, "os.device.net::DeviceNetworkManager", b)
{
    b.base<kernel::net::NetworkManager>();
}

DeviceNetworkManager::DeviceNetworkManager()
{
    addEventListener(NETWORK_CHANGE, rt::Listener(this, &DeviceNetworkManager::networkChangeHandler));
    rt::NetworkConnectivity::getInstance()->addEventListener(
        rt::NetworkConnectivity::CHANGE, rt::Listener(this, &DeviceNetworkManager::connectivityHandler));
}

DeviceNetworkManager::~DeviceNetworkManager()
{
    stopPass();
}

bool DeviceNetworkManager::monitor(int index)
{
    if (index <= 0)
        stopPass();
    const rt::IListPtr list = networks();
    // With two entries that both fail, reported() calls monitor(2), which ends the pass with null.
    if (index < 0 || index >= list->length()) {
        if (index > 0)
            setNetwork(rt::Value::null());
        return false;
    }
    probe(index, list->getItemAt(index));
    return true;
}

void DeviceNetworkManager::stopPass()
{
    // The list is emptied before any monitor is stopped, so a status raised during stop() is
    // already ignored by reported().
    for (const rt::UrlMonitorPtr& watcher : std::exchange(m_monitors, {}))
        watcher->stop();
}

void DeviceNetworkManager::probe(int index, const rt::Value& entry)
{
    rt::HttpRequest request;
    request.url = entry.get(QStringLiteral("uri")).toString();
    request.method = rt::HttpRequest::HEAD;
    const auto watcher = rt::make<rt::UrlMonitor>(request);
    // The listener belongs to the watcher; a strong pointer in it would keep the watcher alive in
    // a cycle.
    const std::weak_ptr<rt::UrlMonitor> weak = watcher;
    watcher->addEventListener(rt::StatusEvent::STATUS,
                              rt::Listener::bound(this, [this, index, entry, weak](const rt::EventPtr&) {
                                  if (const auto m = weak.lock())
                                      reported(index, entry, m);
                              }));
    // Listed before start(), since reported() drops a status whose monitor is not in the list.
    m_monitors.append(watcher);
    watcher->start();
}

void DeviceNetworkManager::reported(int index, const rt::Value& entry, const rt::UrlMonitorPtr& watcher)
{
    if (!m_monitors.contains(watcher))
        return; // a monitor of an earlier pass
    logger().info(QStringLiteral("urlMonitor: {0}"), watcher->statusCode());
    if (watcher->available())
        setNetwork(entry.get(QStringLiteral("name")));
    else
        monitor(index + 1);
}

void DeviceNetworkManager::networkChangeHandler(const rt::EventPtr& /*event*/)
{
    if (const rt::ObjectPtr context = kernel::core::Core::context())
        rt::Value(context).set(QStringLiteral("network"), network());
}

void DeviceNetworkManager::connectivityHandler(const rt::EventPtr& /*event*/)
{
    monitor();
}

} // namespace os::device::net
