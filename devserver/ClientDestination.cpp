/*
 * Keeps each client's latest record by id and remembers the order in which the ids first came,
 * through one handler that captures `this`, so the object must outlive the registry's use of it.
 */
#include "devserver/ClientDestination.h"

#include "devserver/ServiceException.h"

namespace devserver {

ClientDestination::ClientDestination(DestinationRegistry& destinations)
{
    destinations.add(NAME, QStringLiteral("registerClient"), [this](const rt::ValueList& arguments, Session&) {
        ++m_registrations;
        const rt::Value record = arguments.empty() ? rt::Value() : arguments.front();
        const rt::Value id = record.isNullish() ? rt::Value() : record.get(QStringLiteral("clientId"));
        if (!id.isPresentString())
            throw ServiceException(QStringLiteral("Server.Processing"),
                                   QStringLiteral("a client record needs its clientId"));
        const QString clientId = id.stringValue();
        // Tested before the insert, after which the id would look known; ids a, b, a leave the
        // order a, b.
        if (!m_clients.contains(clientId))
            m_order << clientId;
        m_clients.insert(clientId, record);
        return rt::Value(true);
    });
}

} // namespace devserver
