#pragma once

#include "devserver/DestinationRegistry.h"
#include "rt/core/Value.h"

#include <QHash>
#include <QStringList>

namespace devserver {

// The destination "clientServiceRO": "registerClient" (one installation's
// client record) keeps the record under its `clientId`, a later one of the
// same id replacing it, and answers true; a record without an id faults.
class ClientDestination {
public:
    static inline const QString NAME = QStringLiteral("clientServiceRO");

    explicit ClientDestination(DestinationRegistry& destinations);

    // The record last registered under the id, or undefined.
    rt::Value client(const QString& clientId) const { return m_clients.value(clientId); }
    // The ids in the order of their first registration.
    const QStringList& clientIds() const { return m_order; }
    // Calls of "registerClient" answered so far, faults included.
    int registrations() const { return m_registrations; }

private:
    QHash<QString, rt::Value> m_clients;
    QStringList m_order;
    int m_registrations = 0;
};

} // namespace devserver
