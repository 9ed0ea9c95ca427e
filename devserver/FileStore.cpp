#include "devserver/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace devserver {

namespace {
constexpr qsizetype MAX_NAME = 100;
constexpr int MAX_ATTEMPTS = 1000;
} // namespace

FileStore::FileStore(QString folder) : m_folder(std::move(folder)) {}

QString FileStore::sanitise(const QString& clientFileName)
{
    QString name = clientFileName;
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    QString clean;
    for (const QChar c : name)
        clean += c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' ? c : QChar(u'_');
    // Cut first: the cut may leave a dot in front, which must go too.
    if (clean.size() > MAX_NAME)
        clean = clean.right(MAX_NAME);
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean.isEmpty() ? QStringLiteral("upload") : clean;
}

std::optional<QString> FileStore::store(const QString& clientFileName, const QByteArray& data)
{
    if (!QDir().mkpath(m_folder))
        return std::nullopt;
    const QString name = sanitise(clientFileName);
    const QFileInfo info(name);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir dir(m_folder);
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        const QString candidate = attempt == 0 ? name : QStringLiteral("%1-%2%3").arg(stem).arg(attempt).arg(suffix);
        QFile file(dir.filePath(candidate));
        // NewOnly: an existing file is never opened, not even by a race.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        if (file.write(data) != data.size()) {
            file.remove();
            return std::nullopt;
        }
        return candidate;
    }
    return std::nullopt;
}

} // namespace devserver
