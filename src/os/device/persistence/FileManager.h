#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

#include <QString>

namespace os::device::persistence {

// The process-wide keeper of the device's files (Device::fileManager()):
// whole-file reads and writes of text, the run's temporary directory, and
// the deletion of the app's own temporary files.
// Files are absolute paths. Reads and writes are synchronous; an error of
// the file system is raised to the caller as an rt::IOError.
//
// One instance, made on first use and kept until exit; it raises no events.
class FileManager : public rt::EventDispatcher {
    RT_OBJECT
public:
    static std::shared_ptr<FileManager> getInstance();

    // The run's temporary directory: a new, uniquely named one, made on the
    // first read after start or after deleteTempDirectory(), then kept.
    QString tempDirectory();
    // When a temporary directory was made: deletes it with everything in it
    // (on a worker thread when `async`) and forgets it; otherwise nothing.
    void deleteTempDirectory(bool async = false);
    // Deletes the file (an rt::File or a path) when it is given and exists,
    // at once (a failure raised as an rt::IOError) or, with `async`, on a
    // worker thread. Only a file of the app's own lies in its storage or in
    // the temporary directory: one elsewhere (a user's own file) is kept,
    // with a warning. A link is deleted itself, never its target; a folder
    // is not deleted.
    void deleteTempFile(const rt::Value& file, bool async = false);

    // Every byte of the file, decoded as UTF-8.
    QString readFileUTFBytes(const QString& file) const;
    // The text as UTF-8 (no byte-order mark), replacing the file's content as
    // a whole (a reader never sees half of it), or after it when `append`;
    // missing folders on the way are made.
    void writeFileUTFBytes(const QString& file, const QString& content, bool append = false) const;

private:
    QString m_tempDirectory;
};

using FileManagerPtr = std::shared_ptr<FileManager>;

} // namespace os::device::persistence
