#include "os/device/net/DeviceNetworkManager.h"

#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/net/HttpLoader.h"

namespace os::device::net {

RT_DEFINE_CLASS(DeviceNetworkManager, "os.device.net::DeviceNetworkManager", b)
{
    b.base<kernel::net::NetworkManager>();
}

bool DeviceNetworkManager::monitor(int index)
{
    const rt::IListPtr list = networks();
    if (index < 0 || index >= list->length()) {
        if (index > 0)
            setNetwork(rt::Value::null());
        return false;
    }
    probe(index, list->getItemAt(index));
    return true;
}

void DeviceNetworkManager::probe(int index, const rt::Value& entry)
{
    rt::HttpRequest request;
    request.url = entry.get(QStringLiteral("uri")).toString();
    request.method = rt::HttpRequest::HEAD;
    const auto loader = rt::HttpLoader::create();
    const auto report = [this, index, entry](bool available) {
        return rt::Listener::bound(
            this, [this, index, entry, available](const rt::EventPtr&) { answered(index, entry, available); });
    };
    loader->addEventListener(rt::Event::COMPLETE, report(true));
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, report(false));
    loader->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, report(false));
    loader->load(request);
}

void DeviceNetworkManager::answered(int index, const rt::Value& entry, bool available)
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("DeviceNetworkManager"));
    log.info(QStringLiteral("urlMonitor: {0}"),
             available ? QStringLiteral("Service.available") : QStringLiteral("Service.unavailable"));
    if (available)
        setNetwork(entry.get(QStringLiteral("name")));
    else
        monitor(index + 1);
}

} // namespace os::device::net
