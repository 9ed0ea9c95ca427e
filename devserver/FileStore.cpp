/*
 * Writes uploads below one folder and serves them from there through StaticFiles. The store()
 * method expects segments that segmentsOf() has accepted: it joins them as given and cleans only
 * the file name.
 */
#include "devserver/FileStore.h"

#include "devserver/StaticFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace devserver {

namespace {
constexpr qsizetype MAX_NAME = 100;
} // namespace

FileStore::FileStore(QString folder) : m_folder(std::move(folder)) {}

QString FileStore::sanitise(const QString& clientFileName)
{
    QString name = clientFileName;
    // Both separators count on every platform; with neither, the index is -1 and the whole name
    // stays.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    QString clean;
    for (const QChar c : name)
        clean += c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' ? c : QChar(u'_');
    // Cut first: the cut may leave a dot in front, which must go too.
    if (clean.size() > MAX_NAME)
        clean = clean.right(MAX_NAME);
    // "..." ends up empty here and becomes "upload" below.
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean.isEmpty() ? QStringLiteral("upload") : clean;
}

std::optional<QStringList> FileStore::segmentsOf(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0)) ||
        QDir::isAbsolutePath(path))
        return std::nullopt;
    // Empty parts are kept by the split, so "a//b" and "a/" are refused.
    const QStringList segments = path.split(u'/');
    for (const QString& segment : segments)
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return std::nullopt;
    return segments;
}

std::optional<QString> FileStore::store(const QStringList& path, const QString& clientFileName, const QByteArray& data)
{
    const QString relative = path.join(u'/') + u'/' + sanitise(clientFileName);
    const QString target = QDir(m_folder).filePath(relative);
    // The folder must exist before the check below, because canonicalFilePath() is empty for a
    // missing path.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return std::nullopt;
    // The real folder, links resolved, must still lie below the store.
    const QString root = QFileInfo(m_folder).canonicalFilePath();
    const QString real = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    // The added slashes keep a sibling such as "/data/store2" from passing as part of
    // "/data/store".
    if (root.isEmpty() || !(real + u'/').startsWith(root + u'/'))
        return std::nullopt;
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
    // intact.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return std::nullopt;
    return relative;
}

HttpServerResponse FileStore::serve(const QByteArray& encodedPath) const
{
    return StaticFiles(m_folder).serve(encodedPath);
}

} // namespace devserver
