/*
 * Turns a string into positioned lines, all within the TextBlock constructor. The text is split
 * into paragraphs, each is broken by QTextLayout when a width and wrapping are given, and the
 * pieces are stored through addLine() until the line limit is reached, where truncate() shortens
 * the last one. Only then are the y positions, the alignment and the total height set, since
 * unbounded alignment needs the widest line. placedIn() reuses the finished lines for another box
 * without breaking them again.
 */
#include "tk/text/TextBlock.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// One line of a paragraph. `text` has lost its trailing blanks while `end` still counts them: "ab
// cd" broken after the blank gives "ab" with end 3, so the rest starts at "cd".
struct Piece {
    QString text;
    double width = 0;
    // Where the rest of the paragraph starts after this line.
    qsizetype end = 0;
};

QStringList paragraphs(const QString& text)
{
    if (!text.contains(u'\r'))
        return text.split(u'\n');
    QString normalised = text;
    // The pairs go first; replacing single '\r' before them would turn each "\r\n" into two line
    // ends and add an empty paragraph.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    return normalised.split(u'\n');
}

// Lays `text` out in lines of `width` (one shaping pass for all of them).
template <class OnLine>
void layOut(const QString& text, const QFont& font, double width, QTextOption::WrapMode mode, OnLine onLine)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The callback returns false to stop early, which lets truncate() lay out just one line of
        // a long text.
        if (!onLine(line))
            break;
    }
    layout.endLayout();
}

// The lines of one paragraph broken within `width`.
std::vector<Piece> breakParagraph(const QString& paragraph, const QFont& font, double width)
{
    std::vector<Piece> pieces;
    // An empty paragraph still yields one piece, so blank lines in the text keep their height.
    if (paragraph.isEmpty()) {
        pieces.push_back({QString(), 0, 0});
        return pieces;
    }
    layOut(paragraph, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere, [&](const QTextLine& line) {
        const qsizetype start = line.textStart();
        const qsizetype end = start + line.textLength();
        // Blanks where a line breaks belong to neither line.
        QString piece = paragraph.mid(start, end - start);
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        pieces.push_back({piece, line.naturalTextWidth(), end});
        return true;
    });
    return pieces;
}

} // namespace

double TextBlock::textWidth(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

QString TextBlock::truncate(const QString& text, const QFont& font, const QFontMetricsF& metrics, double room)
{
    // Without a width there is nothing to cut, so the indicator only marks that later lines were
    // left out.
    if (std::isinf(room))
        return text + TRUNCATION_INDICATOR;
    // The longest start of the text that leaves room for the indicator; the
    // layout breaks between characters, never inside one.
    const double available = room - metrics.horizontalAdvance(TRUNCATION_INDICATOR);
    qsizetype kept = 0;
    if (available > 0 && !text.isEmpty()) {
        layOut(text, font, available, QTextOption::WrapAnywhere, [&](const QTextLine& line) {
            // A first line that overflows holds a character too wide for the room.
            kept = line.naturalTextWidth() <= available ? line.textLength() : 0;
            return false;
        });
    }
    QString start = text.left(kept);
    // Blanks before the indicator go, so a cut after "word " reads "word...".
    while (!start.isEmpty() && start.back().isSpace())
        start.chop(1);
    return start + TRUNCATION_INDICATOR;
}

TextBlock::TextBlock(const QString& text, const QFont& font, const Options& options) : m_font(font)
{
    const QFontMetricsF metrics(font);
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();

    int limit = options.maxLines > 0 ? options.maxLines : std::numeric_limits<int>::max();
    // A height of 50 with lines of 20 allows floor(2.5) = 2 lines, and a height below one line
    // still allows one. The 1e-6 keeps an exact multiple from being rounded down to a line less.
    // The stricter of the two limits applies.
    if (!std::isnan(options.maxHeight) && m_lineHeight > 0)
        limit = std::min(limit, std::max(1, static_cast<int>(std::floor(options.maxHeight / m_lineHeight + 1e-6))));
    const bool bounded = !std::isnan(options.width);
    const bool breaks = bounded && options.wrap;

    const QStringList paras = paragraphs(text);
    for (qsizetype p = 0; p < paras.size() && !m_truncated; ++p) {
        const QString& para = paras[p];
        std::vector<Piece> pieces = breaks ? breakParagraph(para, font, std::max(1.0, options.width))
                                           : std::vector<Piece>{{para, metrics.horizontalAdvance(para), para.size()}};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const bool lastAllowed = static_cast<int>(m_lines.size()) + 1 == limit;
            // Text is left over if this paragraph has further pieces or another paragraph follows,
            // even an empty one.
            const bool moreAfter = i + 1 < pieces.size() || p + 1 < paras.size();
            const bool tooWide = bounded && pieces[i].width > options.width;
            if (lastAllowed && moreAfter) {
                // The last line shown takes as much of the rest of its paragraph as fits.
                const qsizetype start = i == 0 ? 0 : pieces[i - 1].end;
                const double room = bounded ? options.width : std::numeric_limits<double>::infinity();
                addLine(truncate(para.mid(start), font, metrics, room), metrics);
                // The break leaves only the inner loop; this flag is what ends the loop over the
                // paragraphs.
                m_truncated = true;
                break;
            }
            // With wrapping off, this shortens a paragraph wider than the box unless maxLines is
            // 0; then it is stored whole and runs past the width.
            if (tooWide && !breaks && options.maxLines != 0) {
                addLine(truncate(pieces[i].text, font, metrics, options.width), metrics);
                m_truncated = true;
                continue;
            }
            addLine(pieces[i].text, pieces[i].width);
        }
    }

    for (std::size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i].y = static_cast<double>(i) * m_lineHeight;
    // Has to follow the loop: an unbounded block aligns within m_width, which is final only once
    // the last line has been added.
    alignLines(bounded ? options.width : m_width, options.align);
    m_height = static_cast<double>(m_lines.size()) * m_lineHeight;
}

void TextBlock::alignLines(double boxWidth, Align align)
{
    for (Line& line : m_lines) {
        switch (align) {
        case Align::Left:
            line.x = 0;
            break;
        case Align::Center:
            line.x = (boxWidth - line.width) / 2;
            break;
        case Align::Right:
            line.x = boxWidth - line.width;
            break;
        }
    }
}

TextBlock TextBlock::placedIn(double width, Align align) const
{
    // Works on a copy, so this block keeps its own positions.
    TextBlock block = *this;
    block.alignLines(width, align);
    return block;
}

void TextBlock::addLine(const QString& text, const QFontMetricsF& metrics)
{
    addLine(text, metrics.horizontalAdvance(text));
}

void TextBlock::addLine(const QString& text, double width)
{
    Line line;
    line.text = text;
    line.width = width;
    // Shaped and cached by the first draw, and only if the line is drawn.
    line.staticText.setText(text);
    line.staticText.setTextFormat(Qt::PlainText);
    // Keeps the running maximum that width() returns and unbounded alignment uses.
    m_width = std::max(m_width, line.width);
    m_lines.push_back(std::move(line));
}

} // namespace tk
