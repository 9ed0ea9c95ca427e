#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace devserver {

// The users the server signs in: per user name a random salt and the
// PBKDF2-HMAC-SHA256 key of the password's UTF-8 bytes with that salt and an
// iteration count of the entry's own. Entries of the older form (the SHA-256
// digest of the salt followed by the password) are still read and checked.
// No password is kept in the clear, in memory or in the fixture file.
class UserTable {
public:
    static constexpr int DEFAULT_ITERATIONS = 100000;

    struct Entry {
        QByteArray salt;
        QByteArray digest;
        // 0: the older single salted SHA-256.
        int iterations = 0;
        // Good for one sign-in only (spend()).
        bool oneTime = false;
    };

    // What checking a password against a user takes, copied out of the table
    // so that the check may run on another thread.
    struct Check {
        Entry entry;
        bool known = false;
    };

    // The iteration count of the users added from now on (tests keep it low).
    void setIterations(int iterations) { m_iterations = iterations; }
    int iterations() const { return m_iterations; }

    // Adds or replaces a user with a fresh salt.
    void add(const QString& name, const QString& password);
    // The same for a password good for one sign-in: spend() after that
    // sign-in forgets it, so that no password opens the account until the
    // next one is given.
    void addOneTime(const QString& name, const QString& password);
    // Called after each successful sign-in: a one-time password is spent.
    void spend(const QString& name);
    // The password is the user's; false for an unknown user. Takes as long
    // for an unknown user as for a known one and compares in constant time.
    bool verify(const QString& name, const QString& password) const;
    // verify() in two steps: the user's entry, then the check of a password
    // against it (which touches no table, and so runs on any thread).
    Check checkOf(const QString& name) const;
    static bool passes(const Check& check, const QString& password);
    bool contains(const QString& name) const { return m_users.contains(name); }
    qsizetype size() const { return m_users.size(); }

    // Reads {"users": [{"name": ..., "salt": hex, "pbkdf2-sha256": hex,
    // "iterations": n}, ...]}, where an older entry holds "sha256" in place
    // of the key and the count; false (and the reason) when the file cannot
    // be read.
    bool load(const QString& path, QString* error = nullptr);
    // The entry of a user as the file holds it, with a fresh salt.
    static QByteArray entryJson(const QString& name, const QString& password, int iterations = DEFAULT_ITERATIONS);

    static QByteArray digestOf(const Entry& entry, const QString& password);
    static QByteArray freshSalt();

private:
    static Entry entryOf(const QString& password, int iterations);

    QHash<QString, Entry> m_users;
    int m_iterations = DEFAULT_ITERATIONS;
};

} // namespace devserver
