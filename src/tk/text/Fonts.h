#pragma once

#include <QFont>
#include <QStringList>

namespace tk {

// The fonts the toolkit draws with, registered once at start-up from the
// system's font folders:
// - the icon font "FontAwesome" (its glyphs are drawn by character code,
//   U+F067 plus, U+F068 minus, U+F011 power, ...);
// - a sans-serif with CJK coverage, WenQuanYi Micro Hei, which stands for
//   "sans-serif" and for the Chinese families that the theme names;
// - DejaVu Sans, the fixed face that tests measure with.
// A missing file is not an error: text then falls back to what the system has.
class Fonts {
public:
    static inline const QString ICON_FAMILY = QStringLiteral("FontAwesome");
    static inline const QString SANS_FAMILY = QStringLiteral("WenQuanYi Micro Hei");
    static inline const QString TEST_FAMILY = QStringLiteral("DejaVu Sans");

    Fonts() = delete;

    // Registers the fonts (later calls do nothing). Needs a QGuiApplication.
    static void registerFonts();
    // Whether a family is known to the font database (after registerFonts()).
    static bool hasFamily(const QString& family);
    // The folders searched for font files, in order.
    static QStringList fontDirectories();

    // The font of a "fontFamily" style text: a comma-separated list of
    // families, quoted or not, tried in order, with the sans-serif as the last
    // fallback. Sizes are in pixels (stage units); hinting is off so that
    // text measures the same at every density.
    static QFont font(const QString& familyList, double pixelSize, bool bold = false, bool italic = false);
    // The families of a "fontFamily" text, unquoted, in order.
    static QStringList parseFamilies(const QString& familyList);

private:
    static QString findFontFile(const QStringList& candidates);
};

} // namespace tk
