#pragma once

#include <QString>

namespace rt {

// The application's private storage directory: where settings, downloaded
// packages and other files of the application live. It is the per-user data
// directory of the program unless the environment variable VESK_STORAGE_DIR or
// a call to setDirectory names another one (tests point it at a temporary
// directory). The directory is created on first use.
class ApplicationStorage {
public:
    ApplicationStorage() = delete;

    static QString directory();
    static void setDirectory(const QString& directory);

    // The absolute path of `relativePath` inside the storage directory, or a
    // null text when the relative path is absolute, empty, or climbs out of
    // the directory (a ".." segment): names that come from outside must never
    // reach files elsewhere.
    static QString resolve(const QString& relativePath);

    // One path component made of a name from outside (an application, domain
    // or user name): "%", "/", "\\", NUL and the other control characters
    // become "%XX" (upper-case hex), and "." and ".." are encoded whole
    // ("%2E", "%2E%2E"), so that the name can neither separate nor climb;
    // two names never give one component. The empty name stays empty (no
    // component): callers supply their own fallback.
    static QString pathComponent(const QString& name);

    // Forget a directory set by setDirectory (tests).
    static void reset();
};

} // namespace rt
