#include "devserver/ChatDestination.h"

#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/TypedObject.h"

#include <algorithm>
#include <limits>

namespace devserver {

namespace {

const QString REFUSED_CODE = QStringLiteral("Server.Processing.AccessDenied");

rt::Value samplePerson(const QString& id, const QString& owner, const QString& name)
{
    const auto person = rt::TypedObject::create(ChatDestination::PERSON_CLASS);
    person->set(QStringLiteral("id"), rt::Value(id));
    person->set(QStringLiteral("owner"), rt::Value(owner));
    person->set(QStringLiteral("name"), rt::Value(name));
    return rt::Value(person);
}

QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

ChatDestination::ChatDestination(DestinationRegistry& destinations, const PersonDestination& persons)
    : m_persons(persons)
{
    const QString demo = QStringLiteral("7");
    const auto sample = rt::TypedObject::create(GROUP_CLASS);
    sample->set(QStringLiteral("id"), rt::Value(SAMPLE_GROUP_ID));
    sample->set(QStringLiteral("label"), rt::Value(QStringLiteral("听友群")));
    sample->set(QStringLiteral("type"), rt::Value(QStringLiteral("circle")));
    sample->set(QStringLiteral("admin"), rt::Value(demo));
    sample->set(QStringLiteral("personSum"), rt::Value(2));
    sample->set(QStringLiteral("children"),
                rt::Value(rt::Array::create(
                    {samplePerson(demo, QStringLiteral("demo"), PersonDestination::DEMO_NICKNAME),
                     samplePerson(SAMPLE_CONTACT_ID, QStringLiteral("xiaolin"), SAMPLE_CONTACT_NAME)})));
    setGroup(rt::Value(sample));
    const rt::Value entry = createEntry(QStringLiteral("m1"), QStringLiteral("personalChat"), SAMPLE_CONTACT_ID,
                                        SAMPLE_CONTACT_NAME, 1767225600000.0, 1);
    entry.set(QStringLiteral("client"), rt::Value(SAMPLE_CONTACT_ID));
    entry.set(QStringLiteral("content"), rt::Value(QStringLiteral("今晚的节目几点开始?")));
    post(demo, entry);

    destinations.setSecured(MESSAGE_NAME, true);
    destinations.setSecured(GROUP_NAME, true);
    destinations.add(MESSAGE_NAME, QStringLiteral("getMessages"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         return entries(ownerOf(arguments, session), -std::numeric_limits<double>::infinity());
                     });
    destinations.add(
        MESSAGE_NAME, QStringLiteral("getNewMessages"), [this](const rt::ValueList& arguments, Session& session) {
            const QString owner = ownerOf(arguments, session);
            const rt::Value stamp =
                rt::argumentOr(arguments, 0, rt::Value::null()).get(QStringLiteral("sendTimestamp"));
            return entries(owner, stamp.isNullish() ? -std::numeric_limits<double>::infinity() : stamp.toNumber());
        });
    destinations.add(MESSAGE_NAME, QStringLiteral("receiveMessage"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         // Only the session's own entries are marked, whatever id is sent.
                         const QString id = rt::textArgument(arguments, 0);
                         for (const rt::Value& entry : m_inboxes.value(personOf(session)))
                             if (text(entry.get(QStringLiteral("id"))) == id) {
                                 entry.set(QStringLiteral("received"), rt::Value(QStringLiteral("1")));
                                 entry.set(QStringLiteral("unreadCount"), rt::Value(0));
                             }
                         return rt::Value(true);
                     });
    for (const QString operation : {QStringLiteral("getGroup"), QStringLiteral("getSocialGroupInfo")})
        destinations.add(GROUP_NAME, operation, [this](const rt::ValueList& arguments, Session& session) {
            return group(arguments, session);
        });
}

rt::Value ChatDestination::createEntry(const QString& id, const QString& type, const QString& destination,
                                       const QString& name, double sendTimestamp, int unreadCount)
{
    const auto entry = rt::TypedObject::create(ENTRY_CLASS);
    entry->set(QStringLiteral("id"), rt::Value(id));
    entry->set(QStringLiteral("type"), rt::Value(type));
    entry->set(QStringLiteral("destination"), rt::Value(destination));
    entry->set(QStringLiteral("name"), rt::Value(name));
    entry->set(QStringLiteral("sendTimestamp"), rt::Value(sendTimestamp));
    entry->set(QStringLiteral("unreadCount"), rt::Value(unreadCount));
    entry->set(QStringLiteral("received"), rt::Value(unreadCount > 0 ? QStringLiteral("0") : QStringLiteral("1")));
    return rt::Value(entry);
}

void ChatDestination::post(const QString& owner, const rt::Value& entry)
{
    entry.set(QStringLiteral("owner"), rt::Value(owner));
    m_inboxes[owner].append(entry);
}

void ChatDestination::setGroup(const rt::Value& group)
{
    m_groups.insert(text(group.get(QStringLiteral("id"))), group);
}

QString ChatDestination::personOf(const Session& session) const
{
    const rt::Value person = m_persons.personOf(session);
    const QString id = person.isNullish() ? QString() : text(person.get(QStringLiteral("id")));
    if (id.isEmpty())
        throw ServiceException(REFUSED_CODE, REFUSED);
    return id;
}

QString ChatDestination::ownerOf(const rt::ValueList& arguments, const Session& session) const
{
    const QString own = personOf(session);
    if (text(rt::argumentOr(arguments, 0, rt::Value::null()).get(QStringLiteral("owner"))) != own)
        throw ServiceException(REFUSED_CODE, REFUSED);
    return own;
}

rt::Value ChatDestination::entries(const QString& owner, double newerThan) const
{
    QList<rt::Value> found;
    for (const rt::Value& entry : m_inboxes.value(owner))
        if (entry.get(QStringLiteral("sendTimestamp")).toNumber() > newerThan)
            found.append(entry);
    std::stable_sort(found.begin(), found.end(), [](const rt::Value& a, const rt::Value& b) {
        return a.get(QStringLiteral("sendTimestamp")).toNumber() > b.get(QStringLiteral("sendTimestamp")).toNumber();
    });
    return rt::Value(rt::Array::create(rt::ValueList(found.cbegin(), found.cend())));
}

rt::Value ChatDestination::group(const rt::ValueList& arguments, const Session& session) const
{
    const QString own = personOf(session);
    const rt::Value found = m_groups.value(rt::textArgument(arguments, 0), rt::Value::null());
    const auto members = found.isNullish() ? nullptr : found.get(QStringLiteral("children")).as<rt::Array>();
    if (members)
        for (const rt::Value& member : members->items())
            if (text(member.get(QStringLiteral("id"))) == own)
                return found;
    throw ServiceException(REFUSED_CODE, REFUSED);
}

} // namespace devserver
