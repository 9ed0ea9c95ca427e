/*
 * Writes an image as PNG into a byte array through an in-memory buffer.
 */
#include "tk/graphics/PNGEncoder.h"

#include <QBuffer>
#include <QImageWriter>

namespace tk {

QByteArray PNGEncoder::encode(const QImage& image) const
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A failed write can leave part of a file behind, so those bytes are thrown away.
    if (!writer.write(image))
        bytes.clear();
    return bytes;
}

} // namespace tk
