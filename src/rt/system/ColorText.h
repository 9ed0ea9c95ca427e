#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace rt {

// A colour written as text, as styles and colour helpers read it: a basic
// colour name ("red", "grey"...), "0x" or "#" followed by hexadecimal digits.
// Nothing when the text names no colour.
std::optional<std::uint32_t> parseColorText(const QString& text);

} // namespace rt
