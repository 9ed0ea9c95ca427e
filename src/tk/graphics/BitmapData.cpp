/*
 * Gives block access to a shared picture's pixels as plain ARGB values. Reading and writing clip
 * the requested area to the picture in the same way, so a list read from an area can be written
 * back to that same area.
 */
#include "tk/graphics/BitmapData.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(BitmapData, "tk.graphics::BitmapData", b)
{
    b.base<rt::Object>().property("width", &BitmapData::width).property("height", &BitmapData::height);
}

BitmapData::BitmapData(int width, int height, std::uint32_t argb)
    : m_image(qMax(0, width), qMax(0, height), QImage::Format_ARGB32)
{
    m_image.fill(argb);
}

QList<std::uint32_t> BitmapData::getPixels(const QRect& area) const
{
    const QRect inside = area.intersected(m_image.rect());
    QList<std::uint32_t> pixels;
    if (inside.isEmpty())
        return pixels;
    // The rows are read as raw 32-bit words, so another format is converted first, in a copy that
    // leaves the picture as it is.
    const QImage plain =
        m_image.format() == QImage::Format_ARGB32 ? m_image : m_image.convertToFormat(QImage::Format_ARGB32);
    pixels.reserve(qsizetype(inside.width()) * inside.height());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(plain.constScanLine(y));
        pixels.append(QList<std::uint32_t>(row + inside.left(), row + inside.left() + inside.width()));
    }
    return pixels;
}

void BitmapData::setPixels(const QRect& area, const QList<std::uint32_t>& pixels)
{
    const QRect inside = area.intersected(m_image.rect());
    if (inside.isEmpty() || pixels.isEmpty())
        return;
    if (m_image.format() != QImage::Format_ARGB32)
        m_image = m_image.convertToFormat(QImage::Format_ARGB32);
    // Counts through the list by clipped rows, not by the width asked for. With a clipped area 2
    // wide and 2 high, three pixels fill the first row and the left pixel of the second.
    qsizetype next = 0;
    for (int y = inside.top(); y <= inside.bottom() && next < pixels.size(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(m_image.scanLine(y));
        const qsizetype count = qMin<qsizetype>(inside.width(), pixels.size() - next);
        std::copy_n(pixels.constData() + next, count, row + inside.left());
        next += count;
    }
}

} // namespace tk
