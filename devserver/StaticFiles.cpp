/*
 * Maps a request path to a file below the root and answers its bytes, or 404 when the root is
 * unset or the file is missing, unreadable or out of bounds.
 */
#include "devserver/StaticFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace devserver {

StaticFiles::StaticFiles(QString root) : m_root(std::move(root)) {}

HttpServerResponse StaticFiles::serve(const QByteArray& encodedPath) const
{
    const HttpServerResponse notFound = HttpServerResponse::text(404, "not found");
    if (m_root.isEmpty())
        return notFound;
    const QString root = QFileInfo(m_root).canonicalFilePath();
    const QString path = QUrl::fromPercentEncoding(encodedPath);
    if (root.isEmpty() || path.contains(QChar(0)) || path.contains(QLatin1Char('\\')))
        return notFound;
    // The added slash lets cleanPath fold dot segments, and mid(1) takes it off again, since
    // QDir::filePath returns an absolute path unchanged.
    QFileInfo info(QDir(root).filePath(QDir::cleanPath(QLatin1Char('/') + path).mid(1)));
    if (info.isDir())
        info = QFileInfo(QDir(info.filePath()).filePath(QStringLiteral("index.html")));
    // The real path, links resolved, must still lie below the root.
    const QString real = info.canonicalFilePath();
    // The slash after the root matters: for "/srv/www" it keeps "/srv/www2/a" out.
    if (real.isEmpty() || !real.startsWith(root + QLatin1Char('/')) || !QFileInfo(real).isFile())
        return notFound;
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly))
        return notFound;
    HttpServerResponse response;
    // The type comes from the extension alone, not from the content.
    response.headers.emplace_back("Content-Type",
                                  QMimeDatabase().mimeTypeForFile(real, QMimeDatabase::MatchExtension).name().toUtf8());
    response.body = file.readAll();
    return response;
}

} // namespace devserver
