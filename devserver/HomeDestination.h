#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QList>
#include <QString>

namespace devserver {

class PersonDestination;

// The destination "homeClientServiceRO": the reading ("5") and collect ("4")
// records of the persons, kept per person and read by field name.
//
// - "saveReadOperations" (record): filed under the session's person, whatever
//   `userId` the record names; a guest's read record (no signed-in user,
//   `userId` "游客") is taken and listed to nobody. A collection answers "1"
//   when new and "0" when the person has collected that item already (same
//   `readType` and `contentId`); a read record answers "2", and reading an
//   item again moves its record to the front. Anything else is refused.
// - "getReadOperations" ({personId, operation}, null, 0, 0): the person's
//   records of that kind, newest first, each with the `id` the server gave;
//   refused for a `personId` other than the session's person.
// - "removeReadOperation" (record): removes the session's person's record
//   of that `id`; answers true, refused for another's or an unknown id.
//
// A refusal is a fault "Server.Security" / REFUSED.
class HomeDestination {
public:
    static inline const QString NAME = QStringLiteral("homeClientServiceRO");
    static inline const QString REFUSED = QStringLiteral("无权访问");
    static inline const QString REFUSED_CODE = QStringLiteral("Server.Security");
    static inline const QString GUEST = QStringLiteral("游客");

    HomeDestination(DestinationRegistry& destinations, const PersonDestination& persons);

    // A person's records, newest first ("" holds the guests').
    QList<rt::Value> records(const QString& personId) const { return m_records.value(personId); }

private:
    rt::Value save(const rt::ValueList& arguments, const Session& session);
    rt::Value list(const rt::ValueList& arguments, const Session& session) const;
    rt::Value remove(const rt::ValueList& arguments, const Session& session);
    // The session's person id; empty for a session without a person.
    QString personOf(const Session& session) const;

    const PersonDestination& m_persons;
    QHash<QString, QList<rt::Value>> m_records;
    int m_nextId = 1;
};

} // namespace devserver
