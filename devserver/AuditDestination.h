#pragma once

#include "devserver/DestinationRegistry.h"
#include "rt/core/Value.h"

namespace devserver {

// The destination "auditServiceRO": "saveAudits" (a list of usage records)
// keeps every record and answers the list of the `id`s of those it kept,
// so that the client lets them go; a record without an id is kept but not
// named.
class AuditDestination {
public:
    static inline const QString NAME = QStringLiteral("auditServiceRO");

    explicit AuditDestination(DestinationRegistry& destinations);

    const rt::ValueList& records() const { return m_records; }
    // Calls of "saveAudits" answered so far.
    int sends() const { return m_sends; }

private:
    rt::ValueList m_records;
    int m_sends = 0;
};

} // namespace devserver
