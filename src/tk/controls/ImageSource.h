#pragma once

#include "rt/core/Value.h"

#include <QImage>

namespace tk {

// Turns the sources that pictures are given by into images: a file path, an
// embedded asset ("qrc:/...", ":/...", or a path that names one of the
// program's resources), a packaged asset ("app:/images/logo.png" is the
// program's resource ":/images/logo.png": the package is what the program
// embeds), a file URL, or the encoded bytes of a picture (a ByteArray).
// Remote addresses ("http:", "https:") are not loaded here: the loader of
// remote pictures fills them in later.
class ImageSource {
public:
    ImageSource() = delete;

    // A null image when the source names nothing that can be read.
    static QImage load(const rt::Value& source);
    static QImage loadPath(const QString& path);
    // The embedded resource that a packaged-asset address names (":/a/b.png"
    // for "app:/a/b.png"); a null text for any other address, and for one
    // that climbs above the package (a ".." segment).
    static QString packagedAssetPath(const QString& address);
    // True for sources that only a network load can fill.
    static bool isRemote(const rt::Value& source);
    // The logical size of an image (its pixels over its device pixel ratio).
    static QSizeF logicalSize(const QImage& image);
};

} // namespace tk
