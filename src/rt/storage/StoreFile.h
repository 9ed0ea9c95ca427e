#pragma once

#include <QString>

class QFile;

namespace rt {

// What the local stores (SharedObject, EncryptedLocalStore) do with a store's
// file that exists but cannot be read: it is not an empty store, since what
// it holds may come back once it can be read, so it is moved aside before
// any write could take its place. Tests inject faults here, as a permission
// or an I/O error would cause them: tests may run as root, whom permission
// bits do not stop.
class StoreFile {
public:
    struct Faults {
        // Opening a store's file to read it fails.
        bool open = false;
        // Moving it aside fails.
        bool move = false;
    };
    // They hold until injected again; none by default.
    static void injectFaults(Faults faults);

    // Opens the file to read it; false, and the reason, when it cannot be.
    static bool openToRead(QFile& file, QString& why);
    // Moves the file to "<file>.corrupt" (".corrupt.2" and on when taken, so
    // that a second bad file does not take the place of the first): its new
    // path, or empty when it cannot be moved.
    static QString moveAside(const QString& path);
};

} // namespace rt
