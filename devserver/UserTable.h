#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace devserver {

// The users the server signs in: per user name a random salt and the SHA-256
// digest of the salt followed by the password's UTF-8 bytes. No password is
// kept in the clear, in memory or in the fixture file.
class UserTable {
public:
    struct Entry {
        QByteArray salt;
        QByteArray digest;
    };

    // Adds or replaces a user with a fresh salt.
    void add(const QString& name, const QString& password);
    // The password is the user's; false for an unknown user.
    bool verify(const QString& name, const QString& password) const;
    bool contains(const QString& name) const { return m_users.contains(name); }
    qsizetype size() const { return m_users.size(); }

    // Reads {"users": [{"name": ..., "salt": hex, "sha256": hex}, ...]};
    // false (and the reason) when the file cannot be read.
    bool load(const QString& path, QString* error = nullptr);
    // The entry of a user as the file holds it, with a fresh salt.
    static QByteArray entryJson(const QString& name, const QString& password);

    static QByteArray digestOf(const QByteArray& salt, const QString& password);
    static QByteArray freshSalt();

private:
    QHash<QString, Entry> m_users;
};

} // namespace devserver
