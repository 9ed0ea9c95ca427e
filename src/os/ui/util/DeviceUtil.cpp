/*
 * Looks up an address of the device by IP version. getIp() takes its list from the installed
 * source or, when none is set, from qtInterfaces(), and both deliver the same plain structs, so
 * the search does not depend on Qt's network types.
 */
#include "os/ui/util/DeviceUtil.h"

#include <QNetworkInterface>

namespace os::ui::util {

namespace {
// Returned by reference so that setInterfaceSource() can assign to the one shared source.
DeviceUtil::InterfaceSource& installed()
{
    static DeviceUtil::InterfaceSource source;
    return source;
}

QString versionName(QAbstractSocket::NetworkLayerProtocol protocol)
{
    switch (protocol) {
    case QAbstractSocket::IPv4Protocol:
        return QStringLiteral("IPv4");
    case QAbstractSocket::IPv6Protocol:
        return QStringLiteral("IPv6");
    // Other protocols get an empty name, so a search for "IPv4" or "IPv6" passes over them.
    default:
        return QString();
    }
}
} // namespace

QString DeviceUtil::getIp(const QString& version)
{
    const InterfaceSource& source = installed();
    // An installed source that returns no list is final: Qt's interfaces are not tried in its
    // place.
    const std::optional<QList<Interface>> interfaces = source ? source() : qtInterfaces();
    if (!interfaces)
        return QString();
    for (const Interface& interface : *interfaces) {
        if (!interface.active)
            continue;
        for (const Address& address : interface.addresses)
            if (address.ipVersion == version)
                return address.address;
    }
    return QString();
}

void DeviceUtil::setInterfaceSource(InterfaceSource source)
{
    installed() = std::move(source);
}

std::optional<QList<DeviceUtil::Interface>> DeviceUtil::qtInterfaces()
{
    QList<Interface> interfaces;
    for (const QNetworkInterface& platform : QNetworkInterface::allInterfaces()) {
        const auto flags = platform.flags();
        Interface interface;
        interface.active = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry& entry : platform.addressEntries()) {
            const QHostAddress ip = entry.ip();
            interface.addresses.append({versionName(ip.protocol()), ip.toString()});
        }
        // Inactive interfaces stay in the list with their flag false; getIp() is what skips them.
        interfaces.append(interface);
    }
    return interfaces;
}

} // namespace os::ui::util
