/*
 * Reads a colour from text in one of two ways: a "#" or "0x" prefix leads to hexadecimal parsing,
 * anything else to a lookup in a fixed table of names. Blanks around the text are ignored.
 */
#include "rt/system/ColorText.h"

#include <QHash>

namespace rt {

namespace {
const QHash<QString, std::uint32_t>& colorNames()
{
    static const QHash<QString, std::uint32_t> names = {
        {QStringLiteral("black"), 0x000000},  {QStringLiteral("blue"), 0x0000FF},
        {QStringLiteral("green"), 0x008000},  {QStringLiteral("gray"), 0x808080},
        {QStringLiteral("grey"), 0x808080},   {QStringLiteral("silver"), 0xC0C0C0},
        {QStringLiteral("lime"), 0x00FF00},   {QStringLiteral("olive"), 0x808000},
        {QStringLiteral("white"), 0xFFFFFF},  {QStringLiteral("yellow"), 0xFFFF00},
        {QStringLiteral("maroon"), 0x800000}, {QStringLiteral("navy"), 0x000080},
        {QStringLiteral("red"), 0xFF0000},    {QStringLiteral("purple"), 0x800080},
        {QStringLiteral("teal"), 0x008080},   {QStringLiteral("fuchsia"), 0xFF00FF},
        {QStringLiteral("aqua"), 0x00FFFF},   {QStringLiteral("magenta"), 0xFF00FF},
        {QStringLiteral("cyan"), 0x00FFFF},
    };
    return names;
}
} // namespace

std::optional<std::uint32_t> parseColorText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Index of the first hexadecimal digit; -1 means no prefix, so the text is tried as a name.
    qsizetype digits = -1;
    if (trimmed.startsWith(QLatin1Char('#')))
        digits = 1;
    else if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = 2;
    if (digits > 0) {
        bool ok = false;
        // "#FF0000" parses "FF0000" to 0xFF0000. The digits are taken as one number whatever their
        // count, so "#F00" is 0x000F00. No digits, a stray character or a value beyond 32 bits
        // clears ok.
        const std::uint32_t color = trimmed.mid(digits).toUInt(&ok, 16);
        return ok ? std::optional<std::uint32_t>(color) : std::nullopt;
    }
    // The table's keys are lower case, so the text must be lowered to match.
    const auto it = colorNames().constFind(trimmed.toLower());
    return it == colorNames().cend() ? std::nullopt : std::optional<std::uint32_t>(*it);
}

} // namespace rt
