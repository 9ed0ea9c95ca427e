/*
 * Converts colours between numbers and texts without keeping state; the runtime reads the texts,
 * and the functions here choose by the value's kind.
 */
#include "os/kernel/util/ColorUtils.h"

#include "rt/system/ColorText.h"

#include <cmath>

namespace os::kernel::util {

QString ColorUtils::getString(const rt::Value& color)
{
    if (color.isString())
        return color.stringValue();
    return QString::number(color.toUInt(), 16);
}

std::uint32_t ColorUtils::getUint(const rt::Value& color)
{
    if (color.isNumber())
        return color.toUInt();
    if (!color.isString())
        return NOT_A_COLOR;
    // Text that names no colour gives the same marker as a value that is neither number nor text.
    return rt::parseColorText(color.stringValue()).value_or(NOT_A_COLOR);
}

std::uint32_t ColorUtils::toHex(const QString& text)
{
    return rt::toUInt32(rt::stringToNumber(text));
}

QString ColorUtils::toString(std::uint32_t color)
{
    return QStringLiteral("0x%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace os::kernel::util
