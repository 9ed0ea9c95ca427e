/*
 * Decides where the application's files live and turns names into paths below that place. A
 * directory set by the program wins over the environment variable, which wins over the platform's
 * data location. resolve refuses paths that would leave the directory, while pathComponent
 * rewrites a name so that it fits in one segment.
 */
#include "rt/storage/ApplicationStorage.h"

#include <QDir>
#include <QStandardPaths>

namespace rt {

namespace {

// A static inside a function is built on first use, so the override can be set even while other
// statics are being initialized.
QString& overridden()
{
    static QString directory;
    return directory;
}

QString defaultDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("VESK_STORAGE_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data.isEmpty() ? QDir::homePath() : data).filePath(QStringLiteral("vesk"));
}

} // namespace

QString ApplicationStorage::directory()
{
    // Every settings store and module path asks for the directory: look at
    // the disk only when the directory in use changes.
    static QString created;
    const QString path = QDir(overridden().isEmpty() ? defaultDirectory() : overridden()).absolutePath();
    // The path is remembered only when mkpath succeeds, so a failed creation is tried again on the
    // next call. The path is returned either way.
    if (path != created && QDir().mkpath(path))
        created = path;
    return path;
}

void ApplicationStorage::setDirectory(const QString& directory)
{
    overridden() = directory;
}

QString ApplicationStorage::resolve(const QString& relativePath)
{
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath) || relativePath.startsWith(u'/') ||
        relativePath.startsWith(u'\\'))
        return {};
    // Backslashes count as separators on every platform, so "a\..\b" is refused as well. Empty
    // segments vanish: "a//b" becomes "a/b".
    const QStringList segments = QString(relativePath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty() || segments.contains(QStringLiteral("..")))
        return {};
    return QDir(directory()).filePath(segments.join(u'/'));
}

QString ApplicationStorage::pathComponent(const QString& name)
{
    if (name == u"." || name == u"..")
        return QString(name).replace(u'.', QStringLiteral("%2E"));
    QString component;
    component.reserve(name.size());
    for (const QChar c : name) {
        // Encoding "%" itself keeps names apart: "a/b" gives "a%2Fb", while a name that is already
        // "a%2Fb" gives "a%252Fb".
        if (c == u'%' || c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            component += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            component += c;
    }
    return component;
}

void ApplicationStorage::reset()
{
    overridden().clear();
}

} // namespace rt
