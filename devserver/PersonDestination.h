#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QList>
#include <QString>

namespace devserver {

// The destination "personServiceRO": the person records of the users and
// the records the app sends about them.
//
// - "getUserDefaultPerson" (user name): the person of that user, a record
//   of the class "os.zarn.person.vo.TbPersonVO" (`id`, `owner`, `name`,
//   `icon`, `notity`), or null for a user without one. The sample user of
//   the user document, alice, has one (id 1, consent never answered), and
//   so has the sample user of the fixtures, demo (id "7", the nickname
//   DEMO_NICKNAME, no icon, consent never answered).
// - "saveLoginUserRecord", "saveLogoutUserRecord", "saveApplicationOpenRecord"
//   (a user record): kept, in order, answer true.
// - "savePersonNotify" (person id, "1" or "0"): sets the person's consent,
//   answers true.
class PersonDestination {
public:
    static inline const QString NAME = QStringLiteral("personServiceRO");
    static inline const QString PERSON_CLASS = QStringLiteral("os.zarn.person.vo.TbPersonVO");
    static inline const QString DEMO_NICKNAME = QStringLiteral("演示听众");

    explicit PersonDestination(DestinationRegistry& destinations);

    // A person record for the user name; null removes it.
    void setPerson(const QString& user, const rt::Value& person);
    rt::Value person(const QString& user) const { return m_persons.value(user, rt::Value::null()); }
    // A new person record of the person class.
    static rt::Value createPerson(const rt::Value& id, const QString& owner, const rt::Value& notity);

    struct Record {
        QString operation;
        rt::Value record;
    };
    const QList<Record>& records() const { return m_records; }
    // The "savePersonNotify" calls, as "id:flag".
    const QStringList& notifies() const { return m_notifies; }
    int fetches() const { return m_fetches; }

private:
    QHash<QString, rt::Value> m_persons;
    QList<Record> m_records;
    QStringList m_notifies;
    int m_fetches = 0;
};

} // namespace devserver
