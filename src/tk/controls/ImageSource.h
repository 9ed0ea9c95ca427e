#pragma once

#include "rt/core/Value.h"

#include <QImage>

namespace tk {

// Turns the sources that pictures are given by into images: a file path, an
// embedded asset ("qrc:/...", ":/...", or a path that names one of the
// program's resources), a file URL. Remote addresses ("http:", "https:") are
// not loaded here: the loader of remote pictures fills them in later.
class ImageSource {
public:
    ImageSource() = delete;

    // A null image when the source names nothing that can be read.
    static QImage load(const rt::Value& source);
    static QImage loadPath(const QString& path);
    // True for sources that only a network load can fill.
    static bool isRemote(const rt::Value& source);
    // The logical size of an image (its pixels over its device pixel ratio).
    static QSizeF logicalSize(const QImage& image);
};

} // namespace tk
