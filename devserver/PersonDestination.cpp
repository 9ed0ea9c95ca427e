/*
 * Keeps an in-memory table of person records by bare user name and answers the app's calls on it.
 * The constructor fills in the sample persons and registers handlers that capture this object, so
 * it must stay in place while the registry can call them. Registration, ticket tokens and picture
 * saving also need what attach supplies and are refused until it has run. Values from the table
 * share the stored record: savePerson and the consent call change it through such a handle, while
 * ticketUser builds a separate object so that its token never reaches the table.
 */
#include "devserver/PersonDestination.h"

#include "devserver/FileStore.h"
#include "devserver/Session.h"
#include "devserver/UserTable.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"

#include <QtEndian>

#include <array>
#include <cmath>

namespace devserver {

namespace {

// Used as the sign-in domain, as the first part of the icon paths and as the top folder of the
// stored avatars, so these three stay in step.
const QString APPLICATION = QStringLiteral("vesk");

// The user name of a session's principal ("user:vesk/alice" or "alice").
QString userOf(const QString& principal)
{
    // Without a colon indexOf gives -1, so mid starts at 0 and keeps the whole text; the slash
    // search below relies on the same trick. "user:vesk/alice" becomes "vesk/alice", then "alice",
    // and "user:qiv/alice" ends as the same name, so both domains share one person.
    const QString qualified = principal.mid(principal.indexOf(u':') + 1);
    return qualified.mid(qualified.lastIndexOf(u'/') + 1);
}

rt::Value resultOf(const QString& code, const QString& message)
{
    return rt::Value(rt::PlainObject::create({{"resCode", rt::Value(code)}, {"resMessage", rt::Value(message)}}));
}

// The fields a client may change on its own person; the id, the owner and
// the derived icon stay the server's.
const QStringList EDITABLE = {QStringLiteral("alias"),       QStringLiteral("name"),      QStringLiteral("sex"),
                              QStringLiteral("email"),       QStringLiteral("mobile"),    QStringLiteral("phone"),
                              QStringLiteral("description"), QStringLiteral("department")};

} // namespace

PersonDestination::PersonDestination(DestinationRegistry& destinations)
{
    // This id is a number while the other persons have text ids, which matters wherever ids are
    // compared.
    setPerson(QStringLiteral("alice"), createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value::null()));
    const rt::Value demo = createPerson(rt::Value(QStringLiteral("7")), QStringLiteral("demo"), rt::Value::null());
    demo.set(QStringLiteral("name"), rt::Value(DEMO_NICKNAME));
    demo.set(QStringLiteral("alias"), rt::Value(DEMO_NICKNAME));
    setPerson(QStringLiteral("demo"), demo);
    const rt::Value holder = createPerson(rt::Value(QStringLiteral("8")), TICKET_NUMBER, rt::Value::null());
    holder.set(QStringLiteral("name"), rt::Value(TICKET_NICKNAME));
    holder.set(QStringLiteral("alias"), rt::Value(TICKET_NICKNAME));
    setPerson(TICKET_NUMBER, holder);
    m_ticketHolders.insert(TICKET_NUMBER);
    destinations.add(NAME, QStringLiteral("getUserDefaultPerson"), [this](const rt::ValueList& arguments, Session&) {
        ++m_fetches;
        return person(rt::textArgument(arguments, 0));
    });
    // The operation is captured by value because the loop variable is gone long before a handler
    // runs.
    for (const QString operation : {QStringLiteral("saveLoginUserRecord"), QStringLiteral("saveLogoutUserRecord"),
                                    QStringLiteral("saveApplicationOpenRecord")})
        destinations.add(NAME, operation, [this, operation](const rt::ValueList& arguments, Session&) {
            m_records.append({operation, rt::argumentOr(arguments, 0, rt::Value::null())});
            return rt::Value(true);
        });
    destinations.add(NAME, QStringLiteral("saveRegUserRecord"), [this](const rt::ValueList& arguments, Session&) {
        m_records.append({QStringLiteral("saveRegUserRecord"), rt::Value(rt::Array::create(arguments))});
        return rt::Value(true);
    });
    destinations.add(NAME, QStringLiteral("getUser"), [this](const rt::ValueList& arguments, Session&) {
        return ticketUser(rt::textArgument(arguments, 0));
    });
    destinations.add(NAME, QStringLiteral("savePersonNotify"), [this](const rt::ValueList& arguments, Session&) {
        const rt::Value id = rt::argumentOr(arguments, 0, rt::Value::null());
        const QString flag = rt::textArgument(arguments, 1);
        // The call is noted even when no person has the id, and the answer is true either way.
        m_notifies << id.toString() + u':' + flag;
        // The table is keyed by user name, so the id has to be searched for. The loose comparison
        // allows for ids held as numbers as well as text, and set works through the const handle
        // on the stored record itself.
        for (const rt::Value& person : std::as_const(m_persons))
            if (person.get(QStringLiteral("id")).looseEquals(id))
                person.set(QStringLiteral("notity"), rt::Value(flag));
        return rt::Value(true);
    });
    destinations.add(NAME, QStringLiteral("regUser"),
                     [this](const rt::ValueList& arguments, Session&) { return regUser(arguments); });
    destinations.add(NAME, QStringLiteral("savePerson"), [this](const rt::ValueList& arguments, Session& session) {
        return savePerson(arguments, session);
    });
}

// Keeps plain pointers to both objects, so they must outlive this one. The avatars go to the
// folder that createPerson writes into the icon path, for example vesk, demo, icon with the file
// demo.png.
void PersonDestination::attach(UserTable& users, FileStore& files, Owns owns)
{
    m_users = &users;
    m_store = &files;
    m_owns = std::move(owns);
    for (const QString owner : {QStringLiteral("alice"), QStringLiteral("demo")})
        files.store({APPLICATION, owner, QStringLiteral("icon")}, owner + QStringLiteral(".png"), sampleAvatar(owner));
}

QByteArray PersonDestination::sampleAvatar(const QString& owner)
{
    // A disc in the owner's own colour with a light head, as an RGBA PNG
    // written by hand: the server has no image library.
    constexpr int size = 96;
    // A hash of its own: the runtime's is seeded anew in every process.
    quint32 hue = 2166136261u;
    // An FNV-1a hash over the UTF-16 units of the name; the unsigned product wraps by definition,
    // so an owner gets the same colour in every run.
    for (const QChar c : owner)
        hue = (hue ^ c.unicode()) * 16777619u;
    // Each channel takes other bits of the hash and lands in 80 to 199, which keeps the disc
    // darker than the head's 250.
    const std::array<uchar, 3> colour = {uchar(80 + hue % 120), uchar(80 + (hue >> 8) % 120),
                                         uchar(80 + (hue >> 16) % 120)};
    QByteArray raw;
    // Per row one filter byte and four bytes per pixel: (96 * 4 + 1) * 96 = 36960 bytes.
    raw.reserve((size * 4 + 1) * size);
    for (int y = 0; y < size; ++y) {
        // PNG expects a filter type before each row; 0 means the bytes are stored unfiltered.
        raw.append('\0');
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, so x = 0 gives -47.5 and x = 95 gives 47.5, and
            // the picture is symmetric.
            const double cx = x + 0.5 - size / 2.0, cy = y + 0.5 - size / 2.0;
            const bool inDisc = std::hypot(cx, cy) <= size / 2.0;
            // A circle of radius 16 set 10 above the middle is the head; the part below 14 of a
            // circle of radius 32 centred 40 below it forms the shoulders. They reach past the
            // disc, where the alpha of 0 hides them.
            const bool inHead = std::hypot(cx, cy + 10) <= 16 || (cy > 14 && std::hypot(cx, cy - 40) <= 32);
            const std::array<uchar, 3> rgb = inHead ? std::array<uchar, 3>{250, 250, 250} : colour;
            for (uchar c : rgb)
                raw.append(char(c));
            raw.append(char(inDisc ? 255 : 0));
        }
    }
    // Frames one PNG chunk: big-endian length, type, data, CRC. The length counts the data alone,
    // whereas the CRC also covers the four type bytes.
    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray body(type, 4);
        body += data;
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        out += body;
        // CRC-32 of the type and the data.
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : std::as_const(body)) {
            crc ^= uchar(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        QByteArray tail(4, '\0');
        qToBigEndian<quint32>(crc ^ 0xFFFFFFFFu, tail.data());
        return out + tail;
    };
    // Width and height fill bytes 0 to 7. The last three bytes stay 0: deflate, the standard
    // filter set and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(size, header.data());
    qToBigEndian<quint32>(size, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 6; // RGBA
    // qCompress puts the length before the zlib stream.
    const QByteArray zlib = qCompress(raw).mid(4);
    // The explicit lengths here and in the chunk type keep terminating zeros out of the file.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
}

rt::Value PersonDestination::regUser(const rt::ValueList& arguments)
{
    const QString user = rt::textArgument(arguments, 0);
    const QString password = rt::textArgument(arguments, 1);
    const QString nickname = rt::textArgument(arguments, 2);
    // A call before attach has no user table to add to and gets the same answer as an empty name.
    if (user.isEmpty() || password.isEmpty() || !m_users)
        return resultOf(QStringLiteral("0"), NAME_MISSING);
    // Accounts are kept by their qualified name, as a sign-in to the app
    // names them: the start-up modules sign in under the application's
    // domain, the account screens under "qiv".
    const QStringList accounts = {QStringLiteral("user:") + APPLICATION + u'/' + user,
                                  QStringLiteral("user:qiv/") + user};
    // Both accounts and the person table are checked before anything is added, so a refused name
    // leaves no half-made registration behind.
    for (const QString& account : accounts)
        if (m_users->contains(account) || m_persons.contains(user))
            return resultOf(QStringLiteral("0"), NAME_TAKEN);
    for (const QString& account : accounts)
        m_users->add(account, password);
    // Ids are handed out as text from "100" upwards, and a refused registration uses none up.
    const rt::Value person = createPerson(rt::Value(QString::number(m_nextId++)), user, rt::Value::null());
    if (!nickname.isEmpty()) {
        person.set(QStringLiteral("alias"), rt::Value(nickname));
        person.set(QStringLiteral("name"), rt::Value(nickname));
    }
    setPerson(user, person);
    return resultOf(QStringLiteral("1"), QStringLiteral("注册成功"));
}

rt::Value PersonDestination::ticketUser(const QString& number)
{
    // Having a person is not enough: the number must be among the ticket holders, so "alice" gets
    // null here.
    if (!m_ticketHolders.contains(number) || !m_users)
        return rt::Value::null();
    // A copy of the person: the token travels in this answer only.
    const rt::Value stored = person(number);
    const auto answer = rt::PlainObject::create();
    for (const QString field : {QStringLiteral("id"), QStringLiteral("owner"), QStringLiteral("name"),
                                QStringLiteral("alias"), QStringLiteral("icon")})
        answer->set(field, stored.get(field));
    // Random bytes as hex text, registered as a one-time password and sent back in the same
    // answer, which is the one place the client learns it.
    const QString token = QString::fromLatin1(UserTable::freshSalt().toHex());
    m_users->addOneTime(QStringLiteral("user:qiv/") + number, token);
    answer->set(QStringLiteral("password"), rt::Value(token));
    return rt::Value(answer);
}

bool PersonDestination::knowsNumber(const QString& number) const
{
    // Without this an empty number would match a person whose mobile was saved as empty text.
    if (number.isEmpty())
        return false;
    for (auto it = m_persons.cbegin(); it != m_persons.cend(); ++it)
        if (it.key() == number || it.value().get(QStringLiteral("mobile")).toString() == number)
            return true;
    return false;
}

bool PersonDestination::aliasTaken(const QString& alias, const QString& user) const
{
    // The user's own entry is skipped so that saving a person again with an unchanged nickname is
    // no clash. The comparison is exact, including case.
    for (auto it = m_persons.cbegin(); it != m_persons.cend(); ++it)
        if (it.key() != user && it.value().get(QStringLiteral("alias")).toString() == alias)
            return true;
    return false;
}

rt::Value PersonDestination::personOf(const Session& session) const
{
    return session.authenticated() ? person(userOf(session.principal)) : rt::Value::null();
}

// Every refusal comes before the first field is written, so a "0" or "2" leaves the person record
// as it was. The picture is stored ahead of the fields for the same reason: a failed store ends
// the call.
rt::Value PersonDestination::savePerson(const rt::ValueList& arguments, const Session& session)
{
    // Only the signed-in user's own person is saved, whatever record is sent.
    const QString user = session.authenticated() ? userOf(session.principal) : QString();
    const rt::Value stored = person(user);
    const rt::Value sent = rt::argumentOr(arguments, 0, rt::Value::null());
    if (user.isEmpty() || stored.isNullish() || !sent.isObject())
        return rt::Value(QStringLiteral("0"));
    const rt::Value alias = sent.get(QStringLiteral("alias"));
    // A missing or empty nickname skips the check, so several persons may have none.
    if (!alias.isNullish() && !alias.toString().isEmpty() && aliasTaken(alias.toString(), user))
        return rt::Value(QStringLiteral("2"));
    const rt::Value picture = rt::argumentOr(arguments, 2, rt::Value::null());
    if (const auto bytes = picture.as<rt::ByteArray>()) {
        // The picture goes to the user's own folder: a path that climbs out
        // of it, or names another's, is refused.
        QString path = rt::textArgument(arguments, 1);
        while (path.startsWith(u'/'))
            path.remove(0, 1);
        std::optional<QStringList> segments = FileStore::segmentsOf(path);
        // At least a folder and a file name are needed. The ownership check sees the full path,
        // file name included, because takeLast shortens the list only afterwards: vesk, alice,
        // icon, alice.png becomes the folder vesk, alice, icon and the name alice.png.
        if (!segments || segments->size() < 2 || !m_store || !m_owns || !m_owns(session.principal, *segments))
            return rt::Value(QStringLiteral("0"));
        const QString name = segments->takeLast();
        if (!m_store->store(*segments, name, bytes->data()))
            return rt::Value(QStringLiteral("0"));
    }
    for (const QString& field : EDITABLE) {
        const rt::Value value = sent.get(field);
        // A field that was not sent keeps its value, but one sent as null is written as null. The
        // handle shares the table's record, so no setPerson is needed.
        if (!value.isUndefined())
            stored.set(field, value);
    }
    return rt::Value(QStringLiteral("1"));
}

void PersonDestination::setPerson(const QString& user, const rt::Value& person)
{
    // Undefined counts as null here; an existing entry under the name is replaced.
    if (person.isNullish())
        m_persons.remove(user);
    else
        m_persons.insert(user, person);
}

// Name and nickname both start as the owner's user name until a caller sets others. The icon path
// is only text: for "demo" it reads "/vesk/demo/icon/demo.png", and no picture is stored here.
rt::Value PersonDestination::createPerson(const rt::Value& id, const QString& owner, const rt::Value& notity)
{
    const auto person = rt::TypedObject::create(PERSON_CLASS, {QStringLiteral("id"), QStringLiteral("owner"),
                                                               QStringLiteral("name"), QStringLiteral("icon"),
                                                               QStringLiteral("notity"), QStringLiteral("alias")});
    person->set(QStringLiteral("id"), id);
    person->set(QStringLiteral("owner"), rt::Value(owner));
    person->set(QStringLiteral("name"), rt::Value(owner));
    person->set(QStringLiteral("icon"), rt::Value(u'/' + APPLICATION + u'/' + owner + QStringLiteral("/icon/") + owner +
                                                  QStringLiteral(".png")));
    person->set(QStringLiteral("notity"), notity);
    person->set(QStringLiteral("alias"), rt::Value(owner));
    return rt::Value(person);
}

} // namespace devserver
