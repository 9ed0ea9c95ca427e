#pragma once

#include "rt/core/Object.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <cstdint>

namespace tk {

// A picture held by reference: whoever is handed the object draws into the
// same pixels that its maker reads back afterwards (a native delegate
// filling a picture it was given, as the address book's does).
//
// Pixels are read and written as 32-bit colours with alpha (0xAARRGGBB, not
// premultiplied), row by row.
class BitmapData : public rt::Object {
    RT_OBJECT
public:
    explicit BitmapData(QImage image = QImage()) : m_image(std::move(image)) {}
    // A picture of whole pixels with an alpha channel, every pixel `argb`.
    BitmapData(int width, int height, std::uint32_t argb);

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    QRect rect() const { return m_image.rect(); }

    // The pixels of the part of `area` inside the picture, row by row; none
    // for an area wholly outside.
    QList<std::uint32_t> getPixels(const QRect& area) const;
    // Writes `pixels` row by row into the part of `area` inside the picture,
    // from its top-left corner; what `pixels` does not reach keeps its colour.
    void setPixels(const QRect& area, const QList<std::uint32_t>& pixels);

private:
    QImage m_image;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

} // namespace tk
