#pragma once

#include "devserver/DestinationRegistry.h"
#include "devserver/TicketDestination.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace devserver {

class FileStore;
class UserTable;

// The destination "personServiceRO": the person records of the users and
// the records the app sends about them.
//
// - "getUserDefaultPerson" (user name): the person of that user, a record
//   of the class "os.zarn.person.vo.TbPersonVO" (`id`, `owner`, `name`,
//   `icon`, `notity`), or null for a user without one. The sample user of
//   the user document, alice, has one (id 1, consent never answered), and
//   so has the sample user of the fixtures, demo (id "7", the nickname
//   DEMO_NICKNAME, its sample avatar, consent never answered).
// - "saveLoginUserRecord", "saveLogoutUserRecord", "saveApplicationOpenRecord"
//   (a user record): kept, in order, answer true.
// - "savePersonNotify" (person id, "1" or "0"): sets the person's consent,
//   answers true.
// - "regUser" (user name, password, nickname): adds a user who can then
//   sign in to the app under both of its domains ("user:vesk/<name>" and
//   "user:qiv/<name>"), with a person of that nickname; a record {resCode, resMessage}:
//   "1" when registered, "0" and "用户名已存在" for a taken name, "0" and
//   "用户名或密码为空" without a name or a password.
// - "saveRegUserRecord" (user name, nickname, "", system name): kept with
//   the others records, answers true.
// - "getUser" (mobile number): the person of an e-ticket holder with, as
//   `password`, a fresh one-time token for signing in as "user:qiv/<number>"
//   (spent by that sign-in, replaced by the next "getUser"); null for any
//   other number. The sample holder has the number TICKET_NUMBER (id "8").
// - "savePerson" (person, icon path or null, PNG bytes or null): saves the
//   signed-in user's own person (the nickname, `alias`, and the other plain
//   fields sent) and the picture under the icon path on the file server;
//   "1" when saved, "2" when another person has that nickname, "0" without
//   a signed-in user or for a picture path that is not the user's own icon.
//   The sample persons have avatars at their icon paths (alice's at
//   "/file/vesk/alice/icon/alice.png").
class PersonDestination {
public:
    static inline const QString NAME = QStringLiteral("personServiceRO");
    static inline const QString PERSON_CLASS = QStringLiteral("os.zarn.person.vo.TbPersonVO");
    static inline const QString DEMO_NICKNAME = QStringLiteral("演示听众");
    static inline const QString TICKET_NUMBER = TicketDestination::SAMPLE_NUMBER;
    static inline const QString TICKET_NICKNAME = QStringLiteral("电子票听众");

    static inline const QString NAME_TAKEN = QStringLiteral("用户名已存在");
    static inline const QString NAME_MISSING = QStringLiteral("用户名或密码为空");

    // Whether a signed-in principal may write below a folder path.
    using Owns = std::function<bool(const QString& principal, const QStringList& path)>;

    explicit PersonDestination(DestinationRegistry& destinations);

    // The users "regUser" adds to and the file store the pictures go to;
    // the sample avatars are stored on the call.
    void attach(UserTable& users, FileStore& files, Owns owns);
    // The picture a sample person shows (PNG bytes), one colour per owner.
    static QByteArray sampleAvatar(const QString& owner);

    // A person record for the user name; null removes it.
    void setPerson(const QString& user, const rt::Value& person);
    rt::Value person(const QString& user) const { return m_persons.value(user, rt::Value::null()); }
    // The person of the session's signed-in user; null when none.
    rt::Value personOf(const Session& session) const;
    // A new person record of the person class.
    static rt::Value createPerson(const rt::Value& id, const QString& owner, const rt::Value& notity);

    struct Record {
        QString operation;
        rt::Value record;
    };
    const QList<Record>& records() const { return m_records; }
    // Whether a mobile number belongs to an account (its user name, or a
    // person's `mobile`).
    bool knowsNumber(const QString& number) const;
    // The "savePersonNotify" calls, as "id:flag".
    const QStringList& notifies() const { return m_notifies; }
    int fetches() const { return m_fetches; }

private:
    rt::Value regUser(const rt::ValueList& arguments);
    rt::Value savePerson(const rt::ValueList& arguments, const Session& session);
    rt::Value ticketUser(const QString& number);
    // The person of another user that has this nickname.
    bool aliasTaken(const QString& alias, const QString& user) const;

    UserTable* m_users = nullptr;
    FileStore* m_store = nullptr;
    Owns m_owns;
    int m_nextId = 100;
    QHash<QString, rt::Value> m_persons;
    QSet<QString> m_ticketHolders;
    QList<Record> m_records;
    QStringList m_notifies;
    int m_fetches = 0;
};

} // namespace devserver
