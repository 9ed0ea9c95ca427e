/*
 * Keeps a map of named byte items in one encrypted file, with the key in a second file. Each call
 * starts from the disk: loadKey fetches the key, then readItems opens and decodes the whole map.
 * update adds the change and writeItems, which seals the whole map again, and serves both setItem
 * and removeItem; getItem only reads. The key and the item values are wiped before these calls
 * return. Between calls only the flag that limits a repeated warning is kept.
 */
#include "rt/storage/EncryptedLocalStore.h"

#include "rt/log/Log.h"
#include "rt/log/Logger.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/StoreFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

namespace rt {

namespace {

constexpr int KEY_SIZE = 32;
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;
// Bound to every sealed file: a file of another format or version fails.
constexpr char ASSOCIATED[] = "vesk.EncryptedLocalStore.1";
constexpr QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

using Items = QMap<QString, QByteArray>;

Logger logger()
{
    return Log::getLogger(QStringLiteral("EncryptedLocalStore"));
}

// Lets the unique_ptr free the OpenSSL context on every early return.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OPENSSL_cleanse is not optimized away as a plain memset before release may be. data() detaches
// first, so another QByteArray sharing these bytes keeps its content.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

std::optional<QByteArray> randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Only a return of 1 means the buffer was filled; otherwise it holds uninitialized memory and
    // must not be used.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size) != 1)
        return std::nullopt;
    return bytes;
}

QString pathOf(const QString& relative)
{
    return ApplicationStorage::resolve(relative);
}

bool ensureDirectory(const QString& filePath)
{
    return QDir().mkpath(QFileInfo(filePath).absolutePath());
}

// The store's key: read from the key file, or made and written (0600) when
// `create` is set and there is none yet.
std::optional<QByteArray> loadKey(bool create)
{
    const QString path = pathOf(EncryptedLocalStore::keyFile());
    QFile file(path);
    if (file.exists()) {
        // A key file someone else may read is narrowed to its owner.
        if ((file.permissions() & ~(OWNER_ONLY | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
            file.setPermissions(OWNER_ONLY);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray key = file.readAll();
        // A key of the wrong length is refused, not replaced: a new key could not open the items
        // already sealed under the old one.
        if (key.size() != KEY_SIZE) {
            wipe(key);
            logger().warn(QStringLiteral("The key file of the encrypted local store is damaged"));
            return std::nullopt;
        }
        return key;
    }
    // Reading passes false, so looking up an item in a store never used makes no key file.
    if (!create || !ensureDirectory(path))
        return std::nullopt;
    std::optional<QByteArray> key = randomBytes(KEY_SIZE);
    if (!key)
        return std::nullopt;
    // The permissions are given at creation, so the key is not readable by others even for a
    // moment. A short write counts as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OWNER_ONLY) || file.write(*key) != KEY_SIZE) {
        wipe(*key);
        file.remove();
        return std::nullopt;
    }
    return key;
}

// Encrypts into one block laid out as nonce, ciphertext, tag: 100 plain bytes give 12 + 100 + 16 =
// 128. The nonce is not secret, but must not repeat under the same key, so each call draws a new
// one.
std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& plain)
{
    const std::optional<QByteArray> nonce = randomBytes(NONCE_SIZE);
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!nonce || !context)
        return std::nullopt;
    QByteArray out = *nonce;
    out.resize(NONCE_SIZE + plain.size() + TAG_SIZE);
    auto* cipher = reinterpret_cast<unsigned char*>(out.data()) + NONCE_SIZE;
    int written = 0;
    int finalWritten = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce given. The update with a null output feeds the associated text, without its
    // terminating NUL, and must come before the data. The tag exists only after the final step.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_SIZE, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce->constData())) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &written, reinterpret_cast<const unsigned char*>(ASSOCIATED),
                          int(sizeof(ASSOCIATED) - 1)) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher, &written, reinterpret_cast<const unsigned char*>(plain.constData()),
                          int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, cipher + plain.size()) != 1)
        return std::nullopt;
    return out;
}

// Reverses seal, with the same sizes, associated text and order of calls; a change to one must be
// made in both.
std::optional<QByteArray> open(const QByteArray& key, const QByteArray& sealed)
{
    // Anything under 28 bytes cannot hold a nonce and a tag, and would make the size below
    // negative. Exactly 28 is an empty plain text.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    const int cipherSize = int(sealed.size()) - NONCE_SIZE - TAG_SIZE;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    const auto* cipher = nonce + NONCE_SIZE;
    QByteArray tag = sealed.right(TAG_SIZE);
    QByteArray plain(cipherSize, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    // Decryption yields bytes before they are verified; the final step compares the tag, which
    // must be set by then. Until it succeeds, the plain text must not be used, so a failure wipes
    // it.
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_SIZE, nullptr) == 1 &&
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           nonce) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &written, reinterpret_cast<const unsigned char*>(ASSOCIATED),
                          int(sizeof(ASSOCIATED) - 1)) == 1 &&
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written, cipher,
                          cipherSize) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &finalWritten) ==
            1;
    if (!ok) {
        wipe(plain);
        return std::nullopt;
    }
    return plain;
}

// Shared by all calls in the process; a successful open resets it, so a later failure is reported
// again.
bool heldBackTold = false;

// The items of the store; nothing when its file exists and can be neither
// read nor set aside (and so must not be written).
std::optional<Items> readItems(const QByteArray& key)
{
    const QString path = pathOf(EncryptedLocalStore::dataFile());
    QFile file(path);
    if (!file.exists())
        return Items();
    if (QString why; !StoreFile::openToRead(file, why)) {
        if (const QString aside = StoreFile::moveAside(path); !aside.isEmpty()) {
            logger().warn(
                QStringLiteral(
                    "The encrypted local store cannot be read ({0}) and starts empty; the file is kept as {1}"),
                why, aside);
            return Items();
        }
        // Told once until the file reads again: every call of the store meets it.
        if (!std::exchange(heldBackTold, true))
            logger().warn(QStringLiteral("The encrypted local store cannot be read ({0}) nor set aside: nothing is "
                                         "written to it"),
                          why);
        return std::nullopt;
    }
    heldBackTold = false;
    std::optional<QByteArray> plain = open(key, file.readAll());
    if (!plain) {
        logger().warn(QStringLiteral("The encrypted local store fails its check and is read as empty"));
        return Items();
    }
    Items items;
    // The stream version is fixed so that the encoding does not vary with the Qt release; it must
    // match the one in writeItems.
    QDataStream in(*plain);
    in.setVersion(QDataStream::Qt_6_4);
    in >> items;
    wipe(*plain);
    // A map that decodes only in part is dropped whole.
    if (in.status() != QDataStream::Ok)
        return Items();
    return items;
}

bool writeItems(const QByteArray& key, const Items& items)
{
    QByteArray plain;
    {
        // The scope ends the stream before the array it writes to is sealed and wiped.
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << items;
    }
    std::optional<QByteArray> sealed = seal(key, plain);
    wipe(plain);
    if (!sealed)
        return false;
    const QString path = pathOf(EncryptedLocalStore::dataFile());
    if (!ensureDirectory(path))
        return false;
    // QSaveFile writes to a temporary file and replaces the real one on commit, so a failure
    // before that leaves the old store intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*sealed) != sealed->size() || !file.commit())
        return false;
    QFile::setPermissions(path, OWNER_ONLY);
    return true;
}

// Runs one read, change and write cycle. The change returns whether it altered the map; false
// skips the write and still counts as success.
template <typename Change>
bool update(Change change)
{
    std::optional<QByteArray> key = loadKey(true);
    if (!key)
        return false;
    std::optional<Items> items = readItems(*key);
    // Items that could not be read stop here, before the write, so the file on disk is not
    // overwritten with an empty map.
    const bool ok = items && (!change(*items) || writeItems(*key, *items));
    if (items)
        for (QByteArray& value : *items)
            wipe(value);
    wipe(*key);
    return ok;
}

} // namespace

QString EncryptedLocalStore::dataFile()
{
    return QStringLiteral("EncryptedLocalStore/store");
}

QString EncryptedLocalStore::keyFile()
{
    return QStringLiteral("EncryptedLocalStore/key");
}

// An item stored with empty data comes back as an empty array, which differs from the nullopt of a
// missing one.
std::optional<QByteArray> EncryptedLocalStore::getItem(const QString& key)
{
    std::optional<QByteArray> storeKey = loadKey(false);
    if (!storeKey)
        return std::nullopt;
    std::optional<Items> items = readItems(*storeKey);
    wipe(*storeKey);
    if (!items)
        return std::nullopt;
    std::optional<QByteArray> found;
    // The result shares its bytes with the map; the wipe below detaches the map's copy, so the
    // returned value stays whole.
    if (const auto it = items->constFind(key); it != items->constEnd())
        found = *it;
    for (QByteArray& value : *items)
        wipe(value);
    return found;
}

bool EncryptedLocalStore::setItem(const QString& key, const QByteArray& data)
{
    return update([&](Items& items) {
        // The change reports true even when the same data was there already, so each call seals
        // and writes the file anew.
        items.insert(key, data);
        return true;
    });
}

bool EncryptedLocalStore::removeItem(const QString& key)
{
    // Without this test, removing from a store never used would create a key file for nothing.
    if (!QFile::exists(pathOf(dataFile())))
        return true;
    // remove gives the number of entries taken out; 0 for an unknown key leaves the file untouched
    // and the call succeeds.
    return update([&](Items& items) { return items.remove(key) > 0; });
}

} // namespace rt
