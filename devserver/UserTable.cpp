/*
 * Keeps user names with salted password digests and checks passwords against them. Entries come
 * from a given password, which gets a new salt and a digest derived with it, or from a JSON file
 * that already holds both. A check first copies the entry out of the table, then derives a digest
 * from the offered password with that entry's salt and iteration count and compares the two. An
 * iteration count of 0 selects the older single SHA-256 form.
 */
#include "devserver/UserTable.h"

#include "rt/core/Error.h"
#include "rt/json/Json.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace devserver {

namespace {
constexpr int SALT_BYTES = 16;
// Also the output size of SHA-256, so one size check in load() covers both digest forms.
constexpr int KEY_BYTES = 32;
// The iteration counts a file may name: enough to mean it, few enough that
// a login stays a login.
constexpr int MIN_ITERATIONS = 1;
constexpr int MAX_ITERATIONS = 10000000;

// Compares in time that does not depend on where the digests differ.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

void fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}
} // namespace

QByteArray UserTable::freshSalt()
{
    QByteArray salt(SALT_BYTES, Qt::Uninitialized);
    // The generator fills 32-bit words, so 16 bytes are asked for as 4 words. SALT_BYTES must stay
    // a multiple of 4, or the tail of the salt would be left uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SALT_BYTES / 4);
    return salt;
}

// Reads the entry's salt and iteration count but not its digest, which is why entryOf() can call
// it while the digest is still empty.
QByteArray UserTable::digestOf(const Entry& entry, const QString& password)
{
    if (entry.iterations > 0)
        return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), entry.salt,
                                                  entry.iterations, KEY_BYTES);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(entry.salt);
    hash.addData(password.toUtf8());
    return hash.result();
}

UserTable::Entry UserTable::entryOf(const QString& password, int iterations)
{
    Entry entry{freshSalt(), {}, iterations};
    entry.digest = digestOf(entry, password);
    return entry;
}

void UserTable::add(const QString& name, const QString& password)
{
    m_users.insert(name, entryOf(password, m_iterations));
}

void UserTable::addOneTime(const QString& name, const QString& password)
{
    Entry entry = entryOf(password, m_iterations);
    entry.oneTime = true;
    m_users.insert(name, entry);
}

// The new digest has 16 bytes while digestOf() gives 32, so sameBytes() refuses any password on
// length alone. Unknown names and lasting passwords are left untouched.
void UserTable::spend(const QString& name)
{
    // The entry stays, so the name is still known, with a key nobody holds.
    if (const auto it = m_users.find(name); it != m_users.end() && it->oneTime)
        *it = Entry{freshSalt(), freshSalt(), it->iterations, true};
}

bool UserTable::verify(const QString& name, const QString& password) const
{
    return passes(checkOf(name), password);
}

UserTable::Check UserTable::checkOf(const QString& name) const
{
    const auto it = m_users.constFind(name);
    if (it == m_users.cend()) {
        // The same work as for a user that exists: the time of an answer
        // does not tell which names are users.
        return {{QByteArray(SALT_BYTES, '\0'), {}, m_iterations}, false};
    }
    return {*it, true};
}

bool UserTable::passes(const Check& check, const QString& password)
{
    // Derived before known is looked at: testing known first would answer sooner for an unknown
    // name and so give it away.
    const QByteArray digest = digestOf(check.entry, password);
    return check.known && sameBytes(digest, check.entry.digest);
}

bool UserTable::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("cannot read %1").arg(path));
        return false;
    }
    try {
        const rt::Value root = rt::Json::parse(QString::fromUtf8(file.readAll()));
        const rt::Value users = root.get(QStringLiteral("users"));
        const int count = users.get(QStringLiteral("length")).toInt();
        for (int i = 0; i < count; ++i) {
            const rt::Value user = users.get(QString::number(i));
            const QString name = user.get(QStringLiteral("name")).toString();
            Entry entry;
            entry.salt = QByteArray::fromHex(user.get(QStringLiteral("salt")).toString().toLatin1());
            const rt::Value key = user.get(QStringLiteral("pbkdf2-sha256"));
            if (key.isPresentString()) {
                entry.digest = QByteArray::fromHex(key.stringValue().toLatin1());
                const double iterations = user.get(QStringLiteral("iterations")).toNumber();
                // Written as a negated range so that NaN, which fails every comparison, is refused
                // too. A fraction passes and is cut below: 1.5 becomes 1.
                if (!(iterations >= MIN_ITERATIONS && iterations <= MAX_ITERATIONS)) {
                    fail(error, QStringLiteral("%1: user %2 has no usable iteration count").arg(path).arg(i));
                    return false;
                }
                entry.iterations = static_cast<int>(iterations);
            } else {
                entry.digest = QByteArray::fromHex(user.get(QStringLiteral("sha256")).toString().toLatin1());
            }
            if (name.isEmpty() || entry.salt.isEmpty() || entry.digest.size() != KEY_BYTES) {
                fail(error, QStringLiteral("%1: user %2 lacks a name, a salt or a digest").arg(path).arg(i));
                return false;
            }
            // Users go in as they are read: a name that comes twice keeps its last entry, and
            // those read before a failure stay in the table.
            m_users.insert(name, entry);
        }
    } catch (const rt::Error& e) {
        fail(error, QStringLiteral("%1: %2").arg(path, e.message()));
        return false;
    }
    return true;
}

QByteArray UserTable::entryJson(const QString& name, const QString& password, int iterations)
{
    const Entry entry = entryOf(password, iterations);
    const QString json =
        QStringLiteral("{\"name\": %1, \"salt\": \"%2\", \"iterations\": %3, \"pbkdf2-sha256\": \"%4\"}")
            .arg(rt::Json::stringify(rt::Value(name)), QString::fromLatin1(entry.salt.toHex()),
                 QString::number(entry.iterations), QString::fromLatin1(entry.digest.toHex()));
    return json.toUtf8();
}

} // namespace devserver
