/*
 * Fixes an absolute path at construction and asks the file system afresh for size, dates and
 * existence, so those answers can change between calls. Reads, writes, listings and deletions
 * finish before they return and throw IOError on failure. An upload runs through the loader in
 * m_loader instead: upload() attaches relay() to it, relay() passes its events on, and cancel()
 * detaches and closes it. upload() and the destructor both go through cancel(), so a replaced
 * loader keeps no listener of this object.
 */
#include "rt/storage/File.h"

#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/net/HttpClient.h"
#include "rt/net/HttpLoader.h"
#include "rt/net/HttpStatusEvent.h"
#include "rt/storage/ApplicationStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace rt {

namespace {
// Addresses, not copies: the names are defined elsewhere and may not be built yet when this table
// is. upload() and cancel() walk the same table, so what one attaches the other detaches.
const QString* const RELAYED[] = {&Event::OPEN,     &ProgressEvent::PROGRESS, &HttpStatusEvent::HTTP_STATUS,
                                  &Event::COMPLETE, &IOErrorEvent::IO_ERROR,  &SecurityErrorEvent::SECURITY_ERROR};

// An empty path stays empty, which later methods test for. Cleaning also drops a trailing slash,
// which name() relies on: "/tmp/x/" becomes "/tmp/x".
QString absolute(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

RT_DEFINE_CLASS(File, "rt.storage::File", b)
{
    b.base<EventDispatcher>()
        .property("nativePath", &File::nativePath)
        .property("name", &File::name)
        .property("extension", &File::extension)
        .property("type", &File::type)
        .property("size", &File::size)
        .property("creationDate", &File::creationDate)
        .property("url", &File::url)
        .property("exists", &File::exists)
        .property("isDirectory", &File::isDirectory)
        .method("deleteFile", &File::deleteFile)
        .method("cancel", &File::cancel);
}

File::File(QString path) : m_path(absolute(path)) {}

File::~File()
{
    cancel();
}

FilePtr File::create(const QString& path)
{
    return make<File>(path);
}

FilePtr File::inStorage(const QString& relativePath)
{
    const QString path = ApplicationStorage::resolve(relativePath);
    return path.isNull() ? nullptr : create(path);
}

QString File::name() const
{
    // In "/a/b.txt" the last slash is at 2, so the name starts at 3. Without a slash the index is
    // -1 and the whole text is taken.
    return m_path.mid(m_path.lastIndexOf(u'/') + 1);
}

QString File::extension() const
{
    const QString own = name();
    const qsizetype dot = own.lastIndexOf(u'.');
    return dot < 0 ? QString() : own.mid(dot + 1);
}

double File::size() const
{
    const QFileInfo info(m_path);
    return info.isFile() ? static_cast<double>(info.size()) : 0.0;
}

DatePtr File::creationDate() const
{
    const QFileInfo info(m_path);
    if (!info.exists())
        return nullptr;
    // Not every file system keeps a birth time: the last status change stands in.
    QDateTime born = info.birthTime();
    if (!born.isValid())
        born = info.metadataChangeTime();
    return Date::create(static_cast<double>(born.toMSecsSinceEpoch()));
}

QString File::url() const
{
    return m_path.isEmpty() ? QString() : QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded);
}

bool File::exists() const
{
    return !m_path.isEmpty() && QFileInfo::exists(m_path);
}

bool File::isDirectory() const
{
    return !m_path.isEmpty() && QFileInfo(m_path).isDir();
}

FilePtr File::parent() const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    return folder == m_path ? nullptr : create(folder);
}

QList<FilePtr> File::getDirectoryListing() const
{
    const QDir dir(m_path);
    // A QDir of an empty path means the working directory, so without the first test an empty path
    // would list that.
    if (m_path.isEmpty() || !QFileInfo(m_path).isDir())
        throw IOError(QStringLiteral("Cannot list %1: no such folder").arg(m_path));
    QList<FilePtr> entries;
    for (const QString& entry :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted))
        entries.append(create(dir.filePath(entry)));
    return entries;
}

void File::deleteFile() const
{
    const QFileInfo info(m_path);
    // isDir() follows links, so the second test is what lets a link to a folder be deleted.
    if (info.isDir() && !info.isSymLink())
        throw IOError(QStringLiteral("Cannot delete %1: it is a folder").arg(m_path));
    QFile file(m_path);
    if (!file.remove())
        throw IOError(QStringLiteral("Cannot delete %1: %2").arg(m_path, file.errorString()));
}

QByteArray File::read() const
{
    QFile in(m_path);
    if (!in.open(QIODevice::ReadOnly))
        throw IOError(QStringLiteral("Cannot read %1: %2").arg(m_path, in.errorString()));
    QByteArray bytes = in.readAll();
    // readAll() returns what it got before an error; this check keeps a partial read from passing
    // as the whole file.
    if (in.error() != QFileDevice::NoError)
        throw IOError(QStringLiteral("Cannot read %1: %2").arg(m_path, in.errorString()));
    return bytes;
}

void File::write(const QByteArray& bytes) const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (m_path.isEmpty() || !QDir().mkpath(folder))
        throw IOError(QStringLiteral("Cannot write %1: cannot make the folder %2").arg(m_path, folder));
    QSaveFile out(m_path);
    // The old file stays in place until commit() succeeds; after a failed or short write the
    // temporary file is dropped with `out`.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw IOError(QStringLiteral("Cannot write %1: %2").arg(m_path, out.errorString()));
}

void File::upload(HttpRequest request, const QString& fieldName)
{
    cancel();
    request.method = HttpRequest::POST;
    HttpUploadFile part;
    part.fieldName = fieldName;
    part.fileName = name();
    part.filePath = m_path;
    request.upload = part;
    m_loader = HttpLoader::create();
    for (const QString* type : RELAYED)
        m_loader->addEventListener(*type, Listener(this, &File::relay));
    m_loader->load(request);
}

void File::relay(const EventPtr& event)
{
    dispatchEvent(event);
}

void File::cancel()
{
    if (!m_loader)
        return;
    // m_loader is emptied first, so a nested cancel() finds nothing to do, while the local keeps
    // the loader alive through close().
    const auto loader = std::exchange(m_loader, nullptr);
    // Detached before close(), so nothing that closing raises reaches relay().
    for (const QString* type : RELAYED)
        loader->removeEventListener(*type, Listener(this, &File::relay));
    loader->close();
}

bool File::uploading() const
{
    // m_loader stays set after a finished transfer, so the loader itself has to be asked.
    return m_loader && m_loader->loading();
}

} // namespace rt
