#pragma once

#include "rt/core/Object.h"

#include <QStringList>

namespace os::kernel::net {

// What a peer group offers its members, and the text by which a connection
// joins it and makes streams in it.
class GroupDescriptor : public rt::Object {
    RT_OBJECT
public:
    explicit GroupDescriptor(QString name = {});

    const QString& name() const { return m_name; }

    bool postingEnabled = false;
    bool serverChannelEnabled = false;
    bool objectReplicationEnabled = false;
    bool multicastEnabled = false;
    bool ipMulticastMemberUpdatesEnabled = false;

    const QStringList& ipMulticastAddresses() const { return m_ipMulticastAddresses; }
    void addIPMulticastAddress(const QString& address) { m_ipMulticastAddresses.append(address); }

    // The full text, the rights that the flags grant included. The name and
    // the addresses are percent-encoded, so no name can add a right.
    QString textWithAuthorizations() const;

private:
    QString m_name;
    QStringList m_ipMulticastAddresses;
};

using GroupDescriptorPtr = std::shared_ptr<GroupDescriptor>;

} // namespace os::kernel::net
