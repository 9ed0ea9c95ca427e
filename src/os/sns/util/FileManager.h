#pragma once

#include "os/ui/control/file/controller/FileManager.h"

namespace os::sns::util {

// The share controllers' file operations: saving, testing, loading as
// bytes or as a picture, and compressing a picture into a small JPEG under
// "compressedImage/" (a name of its own for each picture, also within one
// millisecond), all as the controls layer's file manager does them.
class FileManager : public ui::control::file::controller::FileManager {
public:
    FileManager() = delete;
};

} // namespace os::sns::util
