/*
 * Judges an address by its scheme and host text alone; no name is looked up.
 */
#include "os/device/net/AddressPolicy.h"

#include <QHostAddress>
#include <QUrl>

namespace os::device::net {

bool AddressPolicy::isHttpsOrLoopback(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // Another host name parses to a null address, so beyond localhost only loopback IP literals
    // pass over http.
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

} // namespace os::device::net
