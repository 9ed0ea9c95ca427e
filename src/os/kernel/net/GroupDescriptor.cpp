/*
 * Builds the text that names a peer group and lists its rights, from a fixed name, public flags
 * and a list of addresses.
 */
#include "os/kernel/net/GroupDescriptor.h"

#include "rt/core/Class.h"

#include <QUrl>

namespace os::kernel::net {

RT_DEFINE_CLASS(GroupDescriptor, "os.kernel.net::GroupDescriptor", b)
{
    b.base<rt::Object>()
        .property("name", &GroupDescriptor::name)
        .field("postingEnabled", &GroupDescriptor::postingEnabled)
        .field("serverChannelEnabled", &GroupDescriptor::serverChannelEnabled)
        .field("objectReplicationEnabled", &GroupDescriptor::objectReplicationEnabled)
        .field("multicastEnabled", &GroupDescriptor::multicastEnabled)
        .field("ipMulticastMemberUpdatesEnabled", &GroupDescriptor::ipMulticastMemberUpdatesEnabled)
        .method("textWithAuthorizations", &GroupDescriptor::textWithAuthorizations);
}

GroupDescriptor::GroupDescriptor(QString name) : m_name(std::move(name)) {}

// Joins the parts with '&' in a fixed order: name, flags that are set, then addresses in the order
// they were added, repeats included. The name "a&b" with postingEnabled gives
// "group?name=a%26b&posting". An empty name still leaves "group?name=".
QString GroupDescriptor::textWithAuthorizations() const
{
    // Percent-encoding yields plain ASCII bytes, so reading them as Latin-1 loses nothing,
    // whatever script the name is in.
    const auto encode = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QStringList parts{QStringLiteral("group?name=") + encode(m_name)};
    const std::pair<bool, const char*> flags[] = {
        {postingEnabled, "posting"},
        {serverChannelEnabled, "serverChannel"},
        {objectReplicationEnabled, "objectReplication"},
        {multicastEnabled, "multicast"},
        {ipMulticastMemberUpdatesEnabled, "ipMulticastMemberUpdates"},
    };
    for (const auto& [on, flag] : flags) {
        if (on)
            parts.append(QString::fromLatin1(flag));
    }
    for (const QString& address : m_ipMulticastAddresses)
        parts.append(QStringLiteral("ipMulticast=") + encode(address));
    return parts.join(QLatin1Char('&'));
}

} // namespace os::kernel::net
