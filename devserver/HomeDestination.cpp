/*
 * Keeps lists of read and collect records in memory, one list per person, and registers the calls
 * that save, list and remove them. The session, resolved through PersonDestination, picks the
 * list, not the ids a client sends. Guests share the list under the empty key, which can be added
 * to but not listed or removed from. New records go to the front, and every refusal is the same
 * exception.
 */
#include "devserver/HomeDestination.h"

#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "devserver/Session.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"

namespace devserver {

namespace {

const QStringList FIELDS = {QStringLiteral("icon"),         QStringLiteral("readType"),  QStringLiteral("readName"),
                            QStringLiteral("readtitle"),    QStringLiteral("catalogId"), QStringLiteral("contentId"),
                            QStringLiteral("id"),           QStringLiteral("userId"),    QStringLiteral("operation"),
                            QStringLiteral("operationTime")};
const QString COLLECT = QStringLiteral("4");
const QString READ = QStringLiteral("5");

QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// Being noreturn, it lets remove() end in a refusal without a return value.
[[noreturn]] void refuse()
{
    throw ServiceException(HomeDestination::REFUSED_CODE, HomeDestination::REFUSED);
}

// Missing fields compare as empty text, so two records without a contentId are the same item when
// their readType matches.
bool sameItem(const rt::Value& a, const rt::Value& b)
{
    return text(a.get(QStringLiteral("readType"))) == text(b.get(QStringLiteral("readType"))) &&
           text(a.get(QStringLiteral("contentId"))) == text(b.get(QStringLiteral("contentId")));
}

} // namespace

HomeDestination::HomeDestination(DestinationRegistry& destinations, const PersonDestination& persons)
    : m_persons(persons)
{
    destinations.add(NAME, QStringLiteral("saveReadOperations"),
                     [this](const rt::ValueList& arguments, Session& session) { return save(arguments, session); });
    destinations.add(NAME, QStringLiteral("getReadOperations"),
                     [this](const rt::ValueList& arguments, Session& session) { return list(arguments, session); });
    destinations.add(NAME, QStringLiteral("removeReadOperation"),
                     [this](const rt::ValueList& arguments, Session& session) { return remove(arguments, session); });
}

// Empty for a session without a person; the callers take that as a guest.
QString HomeDestination::personOf(const Session& session) const
{
    const rt::Value person = m_persons.personOf(session);
    return person.isNullish() ? QString() : text(person.get(QStringLiteral("id")));
}

rt::Value HomeDestination::save(const rt::ValueList& arguments, const Session& session)
{
    const rt::Value sent = rt::argumentOr(arguments, 0, rt::Value::null());
    if (!sent.isObject())
        refuse();
    const QString operation = text(sent.get(QStringLiteral("operation")));
    const QString person = personOf(session);
    // A guest may leave read records only; everything else needs a person.
    if (person.isEmpty() && (operation != READ || text(sent.get(QStringLiteral("userId"))) != GUEST))
        refuse();
    if (operation != READ && operation != COLLECT)
        refuse();
    // Kept by field name, the ids the server's.
    const auto record = rt::PlainObject::create();
    // Fields outside the list are dropped, and undefined ones are left out, while a null is kept.
    for (const QString& field : FIELDS)
        if (const rt::Value value = sent.get(field); !value.isUndefined())
            record->set(field, value);
    // Set after the copy so that they overwrite the id and userId the client sent. The number is
    // used up even if a repeated collect is turned down below, so ids can have gaps.
    record->set(QStringLiteral("id"), rt::Value(QStringLiteral("r") + QString::number(m_nextId++)));
    record->set(QStringLiteral("userId"), rt::Value(person.isEmpty() ? GUEST : person));
    QList<rt::Value>& kept = m_records[person];
    // Keeps at most one record per operation and item in a list, which is why the search can stop
    // at the first match.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (text(kept[i].get(QStringLiteral("operation"))) != operation || !sameItem(kept[i], rt::Value(record)))
            continue;
        // A repeated collect changes nothing: the older record keeps its id and place, and the new
        // one is discarded.
        if (operation == COLLECT)
            return rt::Value(QStringLiteral("0"));
        // A repeated read replaces the older record, so the item moves to the front under a new
        // id: reading A, B, A leaves A, B.
        kept.removeAt(i);
        break;
    }
    kept.prepend(rt::Value(record));
    // "1" means newly collected; a read gets "2" whether or not it replaced a record.
    return rt::Value(operation == COLLECT ? QStringLiteral("1") : QStringLiteral("2"));
}

rt::Value HomeDestination::list(const rt::ValueList& arguments, const Session& session) const
{
    const rt::Value filter = rt::argumentOr(arguments, 0, rt::Value::null());
    const QString person = personOf(session);
    // The personId in the filter must match the session's own person, so nobody lists another's
    // records.
    if (person.isEmpty() || !filter.isObject() || text(filter.get(QStringLiteral("personId"))) != person)
        refuse();
    const QString operation = text(filter.get(QStringLiteral("operation")));
    rt::ValueList answer;
    // Reading with value() gives an empty list for a person without records and adds no entry to
    // the map.
    for (const rt::Value& record : m_records.value(person))
        if (text(record.get(QStringLiteral("operation"))) == operation)
            answer.push_back(record);
    return rt::Value(rt::Array::create(std::move(answer)));
}

rt::Value HomeDestination::remove(const rt::ValueList& arguments, const Session& session)
{
    const rt::Value sent = rt::argumentOr(arguments, 0, rt::Value::null());
    const QString person = personOf(session);
    const QString id = sent.isObject() ? text(sent.get(QStringLiteral("id"))) : QString();
    if (person.isEmpty() || id.isEmpty())
        refuse();
    QList<rt::Value>& kept = m_records[person];
    // Only the caller's own list is searched, so another person's id is refused like an unknown
    // one, as is removing the same id twice.
    for (qsizetype i = 0; i < kept.size(); ++i)
        if (text(kept[i].get(QStringLiteral("id"))) == id) {
            kept.removeAt(i);
            return rt::Value(true);
        }
    refuse();
}

} // namespace devserver
