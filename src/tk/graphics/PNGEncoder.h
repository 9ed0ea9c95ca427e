#pragma once

#include <QByteArray>
#include <QImage>

namespace tk {

// Encodes pictures as PNG files, their alpha channel kept. A null picture,
// or one the writer refuses, gives no bytes.
class PNGEncoder {
public:
    QByteArray encode(const QImage& image) const;
};

} // namespace tk
