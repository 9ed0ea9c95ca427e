#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace os::ui::util {

// The device's own network address, as the app puts it into the user
// records it sends. The interfaces are Qt's unless a test installs a list
// of its own.
class DeviceUtil {
public:
    DeviceUtil() = delete;

    struct Address {
        // "IPv4" or "IPv6", as the platform names an address's version.
        QString ipVersion;
        QString address;
    };
    struct Interface {
        bool active = false;
        QList<Address> addresses;
    };
    // The interfaces in the platform's order; none when the platform offers
    // no network interface information.
    using InterfaceSource = std::function<std::optional<QList<Interface>>()>;

    // The first address of that version on an active interface, in the order
    // the platform lists interfaces and addresses, no interface preferred
    // over another (loopback included); "" when there is none.
    static QString getIp(const QString& version = QStringLiteral("IPv4"));

    // An empty source puts Qt's back.
    static void setInterfaceSource(InterfaceSource source);
    // Qt's interfaces: active means up and running.
    static std::optional<QList<Interface>> qtInterfaces();
};

} // namespace os::ui::util
