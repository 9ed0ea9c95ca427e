/*
 * Opens a store's file for reading and moves an unreadable one aside; a process-wide record of
 * injected faults can make either step fail.
 */
#include "rt/storage/StoreFile.h"

#include <QFile>

namespace rt {

namespace {
StoreFile::Faults& faults()
{
    static StoreFile::Faults injected;
    return injected;
}
} // namespace

void StoreFile::injectFaults(Faults injected)
{
    faults() = injected;
}

bool StoreFile::openToRead(QFile& file, QString& why)
{
    if (faults().open) {
        why = QStringLiteral("cannot be opened");
        return false;
    }
    if (file.open(QIODevice::ReadOnly))
        return true;
    why = file.errorString();
    return false;
}

QString StoreFile::moveAside(const QString& path)
{
    QString aside = path + QStringLiteral(".corrupt");
    // With ".corrupt" and ".corrupt.2" both taken, the loop ends with n at 3 and the name
    // ".corrupt.3".
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt.%1").arg(n);
    return !faults().move && QFile::rename(path, aside) ? aside : QString();
}

} // namespace rt
