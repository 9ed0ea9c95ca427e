/*
 * Turns a password into a salted, self-describing text entry and later checks a password against
 * it. Storing creates an entry and puts it in the encrypted local store under the sign-in name;
 * checking fetches it, derives a key with the entry's own salt and iteration count, and compares
 * the two keys.
 */
#include "os/ui/security/SignInVerifier.h"

#include "rt/storage/EncryptedLocalStore.h"

#include <QList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace os::ui::security {

namespace {

const QByteArray SCHEME = QByteArrayLiteral("pbkdf2-sha256");
constexpr int KEY_SIZE = 32;
// An entry asking for more work than this is not ours: refuse it rather
// than spend minutes on it.
constexpr int MAX_ITERATIONS = 10000000;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(KEY_SIZE, Qt::Uninitialized);
    // OpenSSL returns 1 on success; any other value gives an empty key, which verify rejects by
    // its size.
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), KEY_SIZE, reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

} // namespace

QByteArray SignInVerifier::create(const QString& password, int iterations)
{
    QByteArray salt(SALT_SIZE, Qt::Uninitialized);
    // Without random bytes no entry is made, and store then leaves an existing one in place.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), SALT_SIZE) != 1)
        return {};
    // Base64 text has no '$', so splitting on it gives back exactly four parts.
    return SCHEME + '$' + QByteArray::number(iterations) + '$' + salt.toBase64() + '$' +
           derive(password, salt, iterations).toBase64();
}

bool SignInVerifier::verify(const QByteArray& entry, const QString& password)
{
    const QList<QByteArray> parts = entry.split('$');
    if (parts.size() != 4 || parts[0] != SCHEME)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MAX_ITERATIONS)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2]);
    const QByteArray expected = QByteArray::fromBase64(parts[3]);
    // Both sizes are checked first, since the comparison reads KEY_SIZE bytes from each key.
    if (salt.isEmpty() || expected.size() != KEY_SIZE)
        return false;
    const QByteArray actual = derive(password, salt, iterations);
    return actual.size() == KEY_SIZE && CRYPTO_memcmp(actual.constData(), expected.constData(), KEY_SIZE) == 0;
}

bool SignInVerifier::store(const QString& signInName, const QString& password)
{
    const QByteArray entry = create(password);
    return !entry.isEmpty() && rt::EncryptedLocalStore::setItem(signInName, entry);
}

bool SignInVerifier::check(const QString& signInName, const QString& password)
{
    const std::optional<QByteArray> entry = rt::EncryptedLocalStore::getItem(signInName);
    if (!entry) {
        // As long as for a known name.
        derive(password, QByteArray(SALT_SIZE, '\0'), ITERATIONS);
        return false;
    }
    return verify(*entry, password);
}

} // namespace os::ui::security
