/*
 * Encodes a text as a QR symbol with libqrencode, paints the dark modules as black squares on a
 * white greyscale image and lets Qt write that as PNG into memory.
 */
#include "devserver/EntryCodePicture.h"

#include <QBuffer>
#include <QImage>
#include <qrencode.h>

#include <memory>

namespace devserver {

QByteArray EntryCodePicture::png(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return {};
    // The margin counts on both sides: a symbol 21 modules wide gives (21 + 2 * 4) * 8 = 232
    // pixels.
    const int side = (code->width + 2 * MARGIN) * MODULE;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte is the module's colour: 1 dark.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < MODULE; ++dy) {
                uchar* line = image.scanLine((y + MARGIN) * MODULE + dy);
                std::fill_n(line + (x + MARGIN) * MODULE, MODULE, uchar(0));
            }
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace devserver
