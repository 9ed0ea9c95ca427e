#include "devserver/PersonDestination.h"

#include "rt/core/Arguments.h"
#include "rt/core/TypedObject.h"

namespace devserver {

PersonDestination::PersonDestination(DestinationRegistry& destinations)
{
    setPerson(QStringLiteral("alice"), createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value::null()));
    const rt::Value demo = createPerson(rt::Value(QStringLiteral("7")), QStringLiteral("demo"), rt::Value::null());
    demo.set(QStringLiteral("name"), rt::Value(DEMO_NICKNAME));
    setPerson(QStringLiteral("demo"), demo);
    destinations.add(NAME, QStringLiteral("getUserDefaultPerson"), [this](const rt::ValueList& arguments, Session&) {
        ++m_fetches;
        return person(rt::textArgument(arguments, 0));
    });
    for (const QString operation : {QStringLiteral("saveLoginUserRecord"), QStringLiteral("saveLogoutUserRecord"),
                                    QStringLiteral("saveApplicationOpenRecord")})
        destinations.add(NAME, operation, [this, operation](const rt::ValueList& arguments, Session&) {
            m_records.append({operation, rt::argumentOr(arguments, 0, rt::Value::null())});
            return rt::Value(true);
        });
    destinations.add(NAME, QStringLiteral("savePersonNotify"), [this](const rt::ValueList& arguments, Session&) {
        const rt::Value id = rt::argumentOr(arguments, 0, rt::Value::null());
        const QString flag = rt::textArgument(arguments, 1);
        m_notifies << id.toString() + u':' + flag;
        for (const rt::Value& person : std::as_const(m_persons))
            if (person.get(QStringLiteral("id")).looseEquals(id))
                person.set(QStringLiteral("notity"), rt::Value(flag));
        return rt::Value(true);
    });
}

void PersonDestination::setPerson(const QString& user, const rt::Value& person)
{
    if (person.isNullish())
        m_persons.remove(user);
    else
        m_persons.insert(user, person);
}

rt::Value PersonDestination::createPerson(const rt::Value& id, const QString& owner, const rt::Value& notity)
{
    const auto person =
        rt::TypedObject::create(PERSON_CLASS, {QStringLiteral("id"), QStringLiteral("owner"), QStringLiteral("name"),
                                               QStringLiteral("icon"), QStringLiteral("notity")});
    person->set(QStringLiteral("id"), id);
    person->set(QStringLiteral("owner"), rt::Value(owner));
    person->set(QStringLiteral("name"), rt::Value(owner));
    person->set(QStringLiteral("icon"), rt::Value(QString()));
    person->set(QStringLiteral("notity"), notity);
    return rt::Value(person);
}

} // namespace devserver
