#pragma once

#include "rt/core/Array.h"
#include "rt/core/Value.h"
#include "rt/storage/File.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

namespace rt {
class ArrayList;
}

namespace os::ui::control::file::controller {

// The controls layer's file operations, all static: files of the
// application's private storage by storage path (relative to
// rt::ApplicationStorage, segments joined by "/", no leading "/"), the user
// directory inside it, loading a file (remote over HTTP or local by its
// "file://" address) as bytes or as a picture, compressing a picture into a
// small JPEG, typing files by name, size labels and listings.
//
// Every storage path passes ApplicationStorage::resolve: one that is
// absolute or climbs out (a ".." from a remote address) fails as a failed
// write, read or listing does. Writes, listings and deletions are
// synchronous; the loaders call back from a later turn of the loop, in
// completion order, passing back the caller's `parameters` unchanged.
//
// Local copies of remote files are named by the remote path's last
// segment, so two remote files of one name would share one copy: the
// "localCopies" store (an rt::SharedObject) records the remote address each
// copy was saved from, and isCopyOf tells a copy of this address from one of
// another.
class FileManager {
public:
    FileManager() = delete;

    using BytesCallback = std::function<void(const rt::Value& parameters, const QByteArray& bytes)>;
    using BitmapCallback = std::function<void(const rt::Value& parameters, const QImage& bitmap)>;
    using FaultCallback = std::function<void(const rt::Value& parameters)>;

    static inline const QString COMPRESSED_IMAGE_FOLDER = QStringLiteral("compressedImage");
    // The user directory's user while nobody is signed in.
    static inline const QString SHARED_USER = QStringLiteral("share");

    // Writes the bytes at the storage path (replacing a file there, making
    // missing folders): a record whose `file` is the written rt::File, or
    // null (and the log line "saveFile ioError") when it cannot be written.
    static rt::Value saveFile(const QString& path, const QByteArray& byteArray);
    // The written file of saveFile's record; null when it failed.
    static rt::FilePtr savedFile(const rt::Value& record);
    // A file or folder exists at the storage path.
    static bool fileExits(const QString& path);
    // A later turn calls `result(parameters, bytes)`, or `fault(parameters)`
    // when the load fails (no connection, a status of 400 or more, an
    // address other than http, https or file, a local file that cannot be
    // read).
    static void getFileByteArray(const QString& url, const rt::Value& parameters = rt::Value::null(),
                                 BytesCallback result = nullptr, FaultCallback fault = nullptr);
    // As getFileByteArray, the bytes decoded as a picture; content that is
    // no picture fails too.
    static void getImageBitmapData(const QString& url, const rt::Value& parameters = rt::Value::null(),
                                   BitmapCallback result = nullptr, FaultCallback fault = nullptr);
    // Writes the whole bitmap as a quality-10 JPEG at
    // "compressedImage/<ms since 1970>.jpg" ("<ms>-1.jpg", "<ms>-2.jpg"... for
    // further pictures of the same millisecond), then loads it back: the
    // result callback gets (the written rt::File, its decoded picture). A
    // null bitmap or a failed write calls the fault callback with null, a
    // turn later.
    static void compressImage(const QImage& bitmap, BitmapCallback result = nullptr, FaultCallback fault = nullptr);
    // The part after the last "/" (the whole text without one).
    static QString getFileName(const QString& path);
    // The part after the last "." (the whole text without one).
    static QString getFileExtension(const QString& name);
    // The entries (files and folders) directly inside the storage folder
    // (`base` when it is non-empty, else the user directory) + `folder`,
    // its first character dropped; null when that folder does not exist or
    // its path is refused.
    static rt::ArrayPtr getUserFiles(const QString& folder, const rt::Value& base = rt::Value());
    // "/" + application name + "/" + domain + "/" + the signed-in user's
    // name ("share" while nobody is), each one path component
    // (ApplicationStorage::pathComponent), read afresh on every call.
    static QString getUserDirectory();
    // Deletes the file at once; the failure reaches the caller (rt::IOError).
    static void removeFile(const rt::FilePtr& file);
    // "image", "voice", "video" or "file": the name (an extension, an
    // attachment's type or a file name), lower-cased, is searched for
    // "jpg", "png", "gif", "bmp", then "wav", "mp3", then "mp4", "avi",
    // "mov" anywhere in it; no name, or none of them, is "file".
    static QString getFileMediaType(const QString& name);
    // Bytes in decimal units with one decimal, the tenth rounded half up:
    // "<n>K", once above 1000 K "<n>M", once above 1000 M "<n>G".
    static QString formatSize(double bytes);

    // Opens the file chooser (FileListView) over the root navigator on the
    // folders `path` (a list of folder texts below the user directory), its
    // action button labelled "选择". When it raises "filesSelected" the
    // chooser is closed and then `filesSelectedfunction` gets the chosen
    // rows (FileSelectionVO), possibly none. A `userDirectory` (a storage
    // path) lists the folders below it instead of the user directory. The
    // view manager's target keeps the chooser; its listener holds the
    // callback.
    static void openFilesView(const rt::Value& path,
                              std::function<void(const std::shared_ptr<rt::ArrayList>&)> filesSelectedfunction,
                              const rt::Value& userDirectory = rt::Value::null());

    // Records that the copy at the storage path was saved from `remoteURL`.
    static void setCopySource(const QString& path, const QString& remoteURL);
    // A file exists at the storage path and was recorded as saved from
    // `remoteURL`.
    static bool isCopyOf(const QString& path, const QString& remoteURL);
};

} // namespace os::ui::control::file::controller
