#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rt {

// The application's store for secrets (a remembered password, sign-in
// verifiers): items of bytes by key, kept encrypted on disk. On Linux the
// items live in one file under the application storage, sealed with
// AES-256-GCM under a random key of its own in a key file only the user may
// read (0600); every write seals with a fresh random nonce, and a file that
// fails its authentication is read as empty (and logged), never as data. A
// file that cannot be read at all is set aside ("<file>.corrupt") and the
// store starts empty; when it cannot be moved, nothing is written over it.
// Each call reads or writes the file; nothing secret stays in memory between
// calls.
class EncryptedLocalStore {
public:
    EncryptedLocalStore() = delete;

    // The bytes stored under `key`, or nothing when there are none (or the
    // store cannot be read).
    static std::optional<QByteArray> getItem(const QString& key);
    // Stores `data` under `key`; false when the store cannot be written.
    static bool setItem(const QString& key, const QByteArray& data);
    // Removes the item under `key` (nothing to do when absent).
    static bool removeItem(const QString& key);

    // The files of the store, relative to the application storage.
    static QString dataFile();
    static QString keyFile();
};

} // namespace rt
