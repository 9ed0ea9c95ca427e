#pragma once

#include "rt/core/Array.h"
#include "rt/core/Value.h"
#include "rt/storage/File.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace rt {
class ArrayList;
}

namespace os::ui::collaboration::file::controller {

// The chat's file operations, all static. The chat keeps a user's files
// under "/" + application name + "/" + the signed-in user's name inside the
// application's private storage (no domain segment); storage paths are
// relative to that storage, segments joined by "/".
//
// A storage path given here is taken only when every segment is a plain
// name: an empty segment, ".", "..", a backslash or a NUL refuses it
// (saveFile gives null, fileExits false, getUserFiles null), so a name
// from a remote address can never reach a file elsewhere. What the controls
// layer's file operations do alike (writing, loading, names, size labels)
// is theirs.
class FileManager {
public:
    FileManager() = delete;

    using BytesCallback = std::function<void(const rt::Value& parameters, const QByteArray& bytes)>;
    using FaultCallback = std::function<void(const rt::Value& parameters)>;

    // A record whose `file` is the written rt::File, or null (and the log
    // line "saveFile ioError") when the path is refused or the write fails.
    static rt::Value saveFile(const QString& path, const QByteArray& byteArray);
    static bool fileExits(const QString& path);
    // From a later turn: result(parameters, bytes) or fault(parameters).
    static void getFileByteArray(const QString& url, const rt::Value& parameters = rt::Value::null(),
                                 BytesCallback result = nullptr, FaultCallback fault = nullptr);
    static QString getFileName(const QString& path);
    static QString getFileExtension(const QString& name);
    // "/" + application name + "/" + user name, each one path component.
    static QString getUserDirectory();
    // The entries of user directory + `folder` ("/chat"), or null when that
    // folder does not exist or its path is refused.
    static rt::ArrayPtr getUserFiles(const QString& folder);
    static void removeFile(const rt::FilePtr& file);
    // "image", "voice", "video" (3gp counts) or "file".
    static QString getFileMediaType(const QString& name);
    static QString formatSize(double bytes);

    // Pushes a new picker (FileListView, action "选择") onto the root
    // navigator; on its "filesSelected" the picker is closed first, then
    // `filesSelected` gets the ticked rows. Its back button calls nothing.
    static void openFilesView(std::function<void(const std::shared_ptr<rt::ArrayList>&)> filesSelected);

    // Whether every segment of the storage path is a plain name.
    static bool isPlainPath(const QString& path);
};

} // namespace os::ui::collaboration::file::controller
