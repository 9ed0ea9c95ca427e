#pragma once

#include "rt/dates/Date.h"
#include "rt/events/EventDispatcher.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace rt {

class HttpLoader;
struct HttpRequest;

// A file or folder of the local file system by its absolute path, and the
// file reference an upload is sent from. Reads, writes, listings and
// deletions are synchronous; a failure of the file system is raised as an
// IOError naming the path.
//
// upload() posts the file as the file part of a multipart request, read from
// disk while it goes (never whole in memory), through the shared
// HttpClient; the transfer's "open", "progress", "httpStatus", "complete",
// "ioError" (a status of 400 or more included) and "securityError" are
// dispatched again on the file. One transfer at a time: a new upload()
// closes the one under way, and cancel() stops it without a further event.
// The transfer keeps itself alive until its last event (HttpLoader), and
// through it the file's listeners; the file holds its transfer.
class File : public EventDispatcher {
    RT_OBJECT
public:
    explicit File(QString path = {});
    ~File() override;
    static std::shared_ptr<File> create(const QString& path);
    // The file at a storage path (ApplicationStorage::resolve); null when
    // the path is refused (absolute, empty, climbing out).
    static std::shared_ptr<File> inStorage(const QString& relativePath);

    // Absolute, with "/" separators.
    const QString& nativePath() const { return m_path; }
    // The last segment of the path.
    QString name() const;
    // The part of the name after its last "."; null when the name has none.
    QString extension() const;
    // What the file reference reports as its type: its extension.
    QString type() const { return extension(); }
    // Bytes; 0 for a folder or a missing file.
    double size() const;
    // Null when the file does not exist.
    DatePtr creationDate() const;
    // The "file://" address of the path, which the loaders of the controls take.
    QString url() const;
    bool exists() const;
    bool isDirectory() const;
    std::shared_ptr<File> parent() const;
    // The entries directly inside the folder (files and folders alike, no
    // "." or ".."), in the file system's order; an IOError when the path is
    // no folder.
    QList<std::shared_ptr<File>> getDirectoryListing() const;
    // Deletes the file (a symbolic link itself, never its target).
    void deleteFile() const;
    // Every byte of the file.
    QByteArray read() const;
    // Replaces the file's content with `bytes` as a whole (a reader never
    // sees half of it); missing parent folders are made.
    void write(const QByteArray& bytes) const;

    // Sends the file with `request` (its url and text variables; method and
    // file part are set here), in the part `fieldName`.
    void upload(HttpRequest request, const QString& fieldName = QStringLiteral("Filedata"));
    // Stops the transfer under way, if any: no further event comes of it.
    void cancel();
    bool uploading() const;

private:
    void relay(const EventPtr& event);

    QString m_path;
    std::shared_ptr<HttpLoader> m_loader;
};

using FilePtr = std::shared_ptr<File>;

} // namespace rt
