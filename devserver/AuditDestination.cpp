/*
 * Registers one handler that appends every entry of the list it is sent to the kept records and
 * answers with a new array of the ids it found.
 */
#include "devserver/AuditDestination.h"

#include "rt/core/Array.h"

namespace devserver {

AuditDestination::AuditDestination(DestinationRegistry& destinations)
{
    destinations.add(NAME, QStringLiteral("saveAudits"), [this](const rt::ValueList& arguments, Session&) {
        // Counted before the argument is read, so a call without a list counts too and gets an
        // empty array.
        ++m_sends;
        const auto stored = rt::Array::create();
        const auto records = arguments.empty() ? nullptr : arguments.front().as<rt::Array>();
        if (records)
            for (const rt::Value& record : records->items()) {
                m_records.push_back(record);
                const rt::Value id = record.isNullish() ? rt::Value() : record.get(QStringLiteral("id"));
                if (!id.isNullish())
                    stored->push(id);
            }
        return rt::Value(stored);
    });
}

} // namespace devserver
