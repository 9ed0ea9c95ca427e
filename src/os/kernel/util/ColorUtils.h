#pragma once

#include "rt/core/Value.h"

#include <cstdint>

namespace os::kernel::util {

// Conversions of colours between numbers and texts. A colour is a 24-bit RGB
// value, red in the highest byte.
class ColorUtils {
public:
    ColorUtils() = delete;

    // What getUint answers for a value that names no colour.
    static constexpr std::uint32_t NOT_A_COLOR = 0xFFFFFFFF;

    // A text unchanged; a number as lower-case hexadecimal digits without
    // prefix or leading zeros (255 gives "ff").
    static QString getString(const rt::Value& color);
    // A number as an unsigned 32-bit value; a text read as a colour name
    // ("red", "silver", ...) or a hexadecimal "0x..." or "#..." text.
    static std::uint32_t getUint(const rt::Value& color);
    // A "0x" hexadecimal or a decimal text as its unsigned 32-bit value
    // (fractions cut, wrapping at 32 bits); 0 for any other text, "#ff" included.
    static std::uint32_t toHex(const QString& text);
    // "0x" and six lower-case hexadecimal digits; bits above 24 are dropped.
    static QString toString(std::uint32_t color);
};

} // namespace os::kernel::util
