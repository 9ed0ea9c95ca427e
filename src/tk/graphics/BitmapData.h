#pragma once

#include "rt/core/Object.h"

#include <QImage>

namespace tk {

// A picture held by reference: whoever is handed the object draws into the
// same pixels that its maker reads back afterwards (a native delegate
// filling a picture it was given, as the address book's does).
class BitmapData : public rt::Object {
    RT_OBJECT
public:
    explicit BitmapData(QImage image = QImage()) : m_image(std::move(image)) {}

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

private:
    QImage m_image;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

} // namespace tk
