/*
 * Paints a small placeholder picture in code, so no image file has to be read, and hands out one
 * shared copy. The first call to image() paints it and later calls return the same object by
 * reference.
 */
#include "tk/primitives/BrokenImagePicture.h"

#include <QPainter>
#include <QPainterPath>

namespace tk {

namespace {
QImage paintBrokenPicture()
{
    // Twice the size, so that it stays sharp on dense screens.
    constexpr int scale = 2;
    QImage image(BrokenImagePicture::SIZE * scale, BrokenImagePicture::SIZE * scale,
                 QImage::Format_ARGB32_Premultiplied);
    // With a ratio of 2 the 64 x 64 pixels are drawn on in 32 x 32 coordinates, so this has to be
    // set before the painter opens on the image.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(0x99, 0x99, 0x99);
    painter.setPen(QPen(grey, 2));
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    painter.drawRoundedRect(QRectF(3, 5, 26, 22), 2, 2);
    // A hill and the sun.
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey);
    QPainterPath hill;
    hill.moveTo(5, 25);
    hill.lineTo(12, 15);
    hill.lineTo(17, 21);
    hill.lineTo(21, 17);
    hill.lineTo(27, 25);
    hill.closeSubpath();
    painter.drawPath(hill);
    painter.drawEllipse(QPointF(22, 11), 2.5, 2.5);
    // The crack: the background shows through a jagged cut.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // In Clear mode the stroke erases what it covers, so only the pen's width matters here, not
    // its colour.
    painter.setPen(QPen(Qt::transparent, 2.5));
    QPainterPath crack;
    crack.moveTo(15, 3);
    crack.lineTo(18, 11);
    crack.lineTo(13, 17);
    crack.lineTo(17, 29);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(crack);
    return image;
}
} // namespace

const QImage& BrokenImagePicture::image()
{
    static const QImage picture = paintBrokenPicture();
    return picture;
}

} // namespace tk
