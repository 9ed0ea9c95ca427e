#pragma once

#include <QByteArray>
#include <QString>

namespace os::ui::security {

// The offline sign-in verifier of one sign-in name: PBKDF2-HMAC-SHA256 of
// the password's UTF-8 bytes over a random 16-byte salt, with the iteration
// count kept in the entry, so that a stronger count later still reads older
// entries. An entry is the text "pbkdf2-sha256$<iterations>$<salt>$<key>"
// (Base64 salt and key). It lives in the encrypted local store under the
// encoded sign-in name; the password itself is kept nowhere.
class SignInVerifier {
public:
    SignInVerifier() = delete;

    static constexpr int ITERATIONS = 100000;
    static constexpr int SALT_SIZE = 16;

    // A new entry for the password, with a fresh salt.
    static QByteArray create(const QString& password, int iterations = ITERATIONS);
    // The password matches the entry; false for a malformed entry. The keys
    // are compared in constant time.
    static bool verify(const QByteArray& entry, const QString& password);

    // Writes (replacing) and checks the entry of an encoded sign-in name in
    // the encrypted local store; an unknown name never verifies.
    static bool store(const QString& signInName, const QString& password);
    static bool check(const QString& signInName, const QString& password);
};

} // namespace os::ui::security
