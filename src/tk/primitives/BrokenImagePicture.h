#pragma once

#include <QImage>

namespace tk {

// The picture shown in place of one that could not be loaded: a grey frame
// with a landscape torn by a crack, SIZE units square, painted once and kept.
class BrokenImagePicture {
public:
    static constexpr int SIZE = 32;

    BrokenImagePicture() = delete;

    static const QImage& image();
};

} // namespace tk
