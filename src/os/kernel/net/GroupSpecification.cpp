/*
 * Turns a group's name, its flags and its multicast addresses into one query-like text, which the
 * class record also offers as a method.
 */
#include "os/kernel/net/GroupSpecification.h"

#include "rt/Class.h"

#include <QUrl>

namespace os::kernel::net {

RT_DEFINE_CLASS(GroupSpecification, "os.kernel.net::GroupSpecification", b)
{
    b.base<rt::Object>()
        .property("name", &GroupSpecification::name)
        .field("postingEnabled", &GroupSpecification::postingEnabled)
        .field("serverChannelEnabled", &GroupSpecification::serverChannelEnabled)
        .field("objectReplicationEnabled", &GroupSpecification::objectReplicationEnabled)
        .field("multicastEnabled", &GroupSpecification::multicastEnabled)
        .field("ipMulticastMemberUpdatesEnabled", &GroupSpecification::ipMulticastMemberUpdatesEnabled)
        .method("textWithAuthorizations",
                [](GroupSpecification& s, const rt::ValueList&) { return rt::Value(s.textWithAuthorizations()); });
}

GroupSpecification::GroupSpecification(QString name) : m_name(std::move(name)) {}

// The text is built anew on each call, so a flag changed after an earlier call shows up in the
// next one. The name "a b" with multicastEnabled gives "group?name=a%20b&multicast".
QString GroupSpecification::textWithAuthorizations() const
{
    const auto encode = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QStringList parts{QStringLiteral("group?name=") + encode(m_name)};
    // The order of this table is the order of the rights in the text. A flag that is off adds
    // nothing, not even an empty part between two '&' signs.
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
    // Each address becomes its own "ipMulticast=" part, encoded so that an '&' or '=' inside it
    // cannot split it.
    for (const QString& address : m_ipMulticastAddresses)
        parts.append(QStringLiteral("ipMulticast=") + encode(address));
    return parts.join(QLatin1Char('&'));
}

} // namespace os::kernel::net
