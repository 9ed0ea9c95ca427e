/*
 * Turns persisted settings into request addresses: endpoint reads its base through value, has
 * allowedBase judge it, and only then appends the path.
 */
#include "os/sns/util/SnsSettings.h"

#include "os/device/net/AddressPolicy.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"

#include <QHostAddress>
#include <QUrl>

namespace os::sns::util {

QString SnsSettings::value(const QString& key)
{
    const auto settings = kernel::Kernel::persistenceManager();
    const rt::Value value = settings ? settings->getProperty(key) : rt::Value();
    return value.isNullish() ? QString() : value.toString().trimmed();
}

bool SnsSettings::allowedBase(const QString& address)
{
    // A base names a server, nothing more.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    return device::net::AddressPolicy::isHttpsOrLoopback(address);
}

QString SnsSettings::endpoint(const QString& key, const QString& path)
{
    QString base = value(key);
    if (!allowedBase(base))
        return {};
    // A base ending in "//" loses both slashes here. The path is then appended as it stands, so it
    // has to bring its own leading "/".
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

QString SnsSettings::clientIp()
{
    const QString ip = value(CLIENT_IP);
    const QHostAddress address(ip);
    // An unset setting parses to a null address and "::1" to an IPv6 one; both come back as an
    // empty string.
    return !address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol ? ip : QString();
}

} // namespace os::sns::util
