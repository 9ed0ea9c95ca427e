#include "devserver/UserTable.h"

#include "rt/core/Error.h"
#include "rt/json/Json.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

namespace devserver {

namespace {
constexpr int SALT_BYTES = 16;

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
} // namespace

QByteArray UserTable::freshSalt()
{
    QByteArray salt(SALT_BYTES, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SALT_BYTES / 4);
    return salt;
}

QByteArray UserTable::digestOf(const QByteArray& salt, const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password.toUtf8());
    return hash.result();
}

void UserTable::add(const QString& name, const QString& password)
{
    const QByteArray salt = freshSalt();
    m_users.insert(name, {salt, digestOf(salt, password)});
}

bool UserTable::verify(const QString& name, const QString& password) const
{
    const auto it = m_users.constFind(name);
    if (it == m_users.cend())
        return false;
    return sameBytes(digestOf(it->salt, password), it->digest);
}

bool UserTable::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    try {
        const rt::Value root = rt::Json::parse(QString::fromUtf8(file.readAll()));
        const rt::Value users = root.get(QStringLiteral("users"));
        const int count = users.get(QStringLiteral("length")).toInt();
        for (int i = 0; i < count; ++i) {
            const rt::Value user = users.get(QString::number(i));
            const QString name = user.get(QStringLiteral("name")).toString();
            const QByteArray salt = QByteArray::fromHex(user.get(QStringLiteral("salt")).toString().toLatin1());
            const QByteArray digest = QByteArray::fromHex(user.get(QStringLiteral("sha256")).toString().toLatin1());
            if (name.isEmpty() || salt.isEmpty() || digest.size() != 32) {
                if (error)
                    *error = QStringLiteral("%1: user %2 lacks a name, a salt or a digest").arg(path).arg(i);
                return false;
            }
            m_users.insert(name, {salt, digest});
        }
    } catch (const rt::Error& e) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, e.message());
        return false;
    }
    return true;
}

QByteArray UserTable::entryJson(const QString& name, const QString& password)
{
    const QByteArray salt = freshSalt();
    const QString json = QStringLiteral("{\"name\": %1, \"salt\": \"%2\", \"sha256\": \"%3\"}")
                             .arg(rt::Json::stringify(rt::Value(name)), QString::fromLatin1(salt.toHex()),
                                  QString::fromLatin1(digestOf(salt, password).toHex()));
    return json.toUtf8();
}

} // namespace devserver
