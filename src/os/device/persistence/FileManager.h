#pragma once

#include "rt/amf/ByteArray.h"
#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"
#include "rt/storage/File.h"

#include <QString>

namespace os::device::persistence {

// The process-wide keeper of the device's files (Device::fileManager()):
// the user's directory under the application storage, the run's temporary
// directory, whole-file reads and writes of text and bytes, and the deletion
// of the app's own temporary files. A file is an rt::File or a path text.
// Reads and writes are synchronous; an error of the file system is raised to
// the caller as an rt::IOError.
//
// `userDirectory` and `tempDirectory` are set by their setters or made on
// first read and then kept; a real change announces "propertyChange".
//
// One instance, made on first use and kept until exit.
class FileManager : public rt::EventDispatcher {
    RT_OBJECT
public:
    static std::shared_ptr<FileManager> getInstance();

    // Storage / application name / signed-in user's name (each one path
    // component), or storage / application name without a principal; fixed
    // at the first read (a later sign-in does not move it), not created.
    rt::FilePtr userDirectory();
    void setUserDirectory(const rt::FilePtr& directory);
    // The run's temporary directory: a new, uniquely named one, made on the
    // first read after start or after deleteTempDirectory(), then kept.
    rt::FilePtr tempDirectory();
    void setTempDirectory(const rt::FilePtr& directory);
    // When a temporary directory is held: deletes it with everything in it
    // (on a worker thread when `async`) and forgets it; otherwise nothing.
    void deleteTempDirectory(bool async = false);
    // Deletes the file when it is given and exists, at once (a failure raised
    // as an rt::IOError) or, with `async`, on a worker thread. Only a file of
    // the app's own lies in its storage or in the temporary directory: one
    // elsewhere (a user's own file) is kept, with a warning. A link is
    // deleted itself, never its target; a folder is not deleted.
    void deleteTempFile(const rt::Value& file, bool async = false);

    // Every byte of the file, decoded as UTF-8.
    QString readFileUTFBytes(const rt::Value& file) const;
    // The text as UTF-8 (no byte-order mark), replacing the file's content as
    // a whole (a reader never sees half of it), or after it when `append`;
    // missing folders on the way are made.
    void writeFileUTFBytes(const rt::Value& file, const QString& content, bool append = false) const;
    // `length` bytes of the file (every byte when 0) written into `bytes`
    // (a new array when none) from its index `offset`; answers that array.
    // More bytes than the file holds: an rt::IOError.
    rt::ByteArrayPtr readFileBytes(const rt::Value& file, const rt::ByteArrayPtr& bytes = nullptr,
                                   std::uint32_t offset = 0, std::uint32_t length = 0) const;
    // The whole array, replacing or appending as writeFileUTFBytes does.
    void writeFileBytes(const rt::Value& file, const rt::ByteArrayPtr& bytes, bool append = false) const;

private:
    void write(const QString& file, const QByteArray& bytes, bool append) const;

    rt::FilePtr m_userDirectory;
    rt::FilePtr m_tempDirectory;
};

using FileManagerPtr = std::shared_ptr<FileManager>;

} // namespace os::device::persistence
