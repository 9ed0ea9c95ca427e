#pragma once

#include <QString>

namespace os::ui::control::file::controller {

// The controls layer's file operations. For now the typing of files by
// name; storage, loading and listing come with the file controls.
class FileManager {
public:
    FileManager() = delete;

    // "image", "voice", "video" or "file": the name (an extension, an
    // attachment's type or a file name), lower-cased, is searched for
    // "jpg", "png", "gif", "bmp", then "wav", "mp3", then "mp4", "avi",
    // "mov" anywhere in it; no name, or none of them, is "file".
    static QString getFileMediaType(const QString& name);
};

} // namespace os::ui::control::file::controller
