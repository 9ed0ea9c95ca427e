#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStaticText>
#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace tk {

// A text laid out in lines for one font: broken at explicit line ends and,
// within a width, at word boundaries (anywhere inside a word too long for a
// line, and between CJK characters), limited to a number of lines, the last
// shown line truncated with "..." when text is left over. Lines are ready to
// draw: QStaticText shapes a line at its first draw and keeps that shaping
// for as long as the block lives.
class TextBlock {
public:
    static inline const QString TRUNCATION_INDICATOR = QStringLiteral("...");
    static constexpr double UNBOUNDED = std::numeric_limits<double>::quiet_NaN();

    enum class Align { Left, Center, Right };

    struct Options {
        // The room for a line; NaN: lines are as long as their text.
        double width = UNBOUNDED;
        // Break lines within `width` (false: only explicit line ends break).
        bool wrap = true;
        // At most this many lines (0: no limit).
        int maxLines = 0;
        // At most as many lines as fit this height (NaN: no limit).
        double maxHeight = UNBOUNDED;
        // Placement of each line within `width` (within the widest line when unbounded).
        Align align = Align::Left;

        // Equal options lay the same text out the same way (NaN equals NaN here).
        bool operator==(const Options& o) const
        {
            const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
            return same(width, o.width) && wrap == o.wrap && maxLines == o.maxLines && same(maxHeight, o.maxHeight) &&
                   align == o.align;
        }
    };

    struct Line {
        QString text;
        // Left edge and top of the line box within the block.
        double x = 0;
        double y = 0;
        double width = 0;
        QStaticText staticText;
    };

    TextBlock() = default;
    TextBlock(const QString& text, const QFont& font, const Options& options);

    const std::vector<Line>& lines() const { return m_lines; }
    const QFont& font() const { return m_font; }
    // The widest line and the height of all lines.
    double width() const { return m_width; }
    double height() const { return m_height; }
    double lineHeight() const { return m_lineHeight; }
    // Distance from the block's top to the first baseline.
    double ascent() const { return m_ascent; }
    // Text was left out (and the last line ends with the indicator).
    bool isTruncated() const { return m_truncated; }

    // This block placed in a box of `width` (lines kept, x positions
    // aligned again): what a box at least as wide as the lines would show.
    TextBlock placedIn(double width, Align align) const;

    // The advance of one line of text (no breaking).
    static double textWidth(const QString& text, const QFont& font);

private:
    void alignLines(double boxWidth, Align align);
    void addLine(const QString& text, const QFontMetricsF& metrics);
    void addLine(const QString& text, double width);
    // The longest start of `text` that, with the indicator, fits `room`.
    static QString truncate(const QString& text, const QFont& font, const QFontMetricsF& metrics, double room);

    std::vector<Line> m_lines;
    QFont m_font;
    double m_width = 0;
    double m_height = 0;
    double m_lineHeight = 0;
    double m_ascent = 0;
    bool m_truncated = false;
};

} // namespace tk
