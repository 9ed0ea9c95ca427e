#pragma once

#include <QString>

#include <cstdint>

namespace os::ui::graphic {

// A whole-pixel size pair, as the layouts keep preferred, minimum and
// maximum sizes. Every store keeps the integer part of the number given,
// truncated toward zero; NaN gives 0 and a number beyond the 32-bit range
// wraps around, as a 32-bit integer store does.
class Dimension {
public:
    Dimension() = default;
    Dimension(double width, double height) : m_width(toInt32(width)), m_height(toInt32(height)) {}

    std::int32_t width() const { return m_width; }
    void setWidth(double width) { m_width = toInt32(width); }
    std::int32_t height() const { return m_height; }
    void setHeight(double height) { m_height = toInt32(height); }

    // "width: 100, height: 20".
    QString toString() const;

    // The 32-bit integer a number stores as.
    static std::int32_t toInt32(double value);

    bool operator==(const Dimension& other) const = default;

private:
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

} // namespace os::ui::graphic
