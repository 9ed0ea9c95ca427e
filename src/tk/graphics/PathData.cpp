/*
 * Turns path text into a QPainterPath in one forward pass. A small tokenizer walks the string and
 * hands out command letters and numbers; the loop in read() keeps the current point, the start of
 * the subpath and the command in force, and adds path elements as operands become complete. A
 * missing operand, an unknown letter or stray text ends the loop, and the elements built so far
 * are returned. parse() then sets the fill rule.
 */
#include "tk/graphics/PathData.h"

#include <optional>

namespace tk {

namespace {

// Keeps a reference to the text, so the string must outlive the reader. The position only moves
// forward.
class Reader {
public:
    explicit Reader(const QString& text) : m_text(text) {}

    void skipSeparators()
    {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || m_text[m_pos] == u','))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }
    // The next command letter, if the next thing is one.
    std::optional<QChar> command()
    {
        skipSeparators();
        // An e or E is held back because it belongs to number exponents; where a command is
        // expected it ends the reading.
        if (m_pos < m_text.size() && m_text[m_pos].isLetter() && m_text[m_pos] != u'e' && m_text[m_pos] != u'E')
            return m_text[m_pos++];
        return std::nullopt;
    }
    // Looks only at the first character, so a lone "-" passes here and is then refused by
    // number().
    bool nextIsNumber()
    {
        skipSeparators();
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text[m_pos];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    // Scans sign, digits, fraction and exponent by hand to find where the number ends, since
    // numbers may touch: "10-5" gives 10 then -5, and "1.5.5" gives 1.5 then .5.
    std::optional<double> number()
    {
        skipSeparators();
        const qsizetype start = m_pos;
        qsizetype p = m_pos;
        const auto digits = [&] {
            const qsizetype from = p;
            while (p < m_text.size() && m_text[p].isDigit())
                ++p;
            return p > from;
        };
        if (p < m_text.size() && (m_text[p] == u'-' || m_text[p] == u'+'))
            ++p;
        bool any = digits();
        if (p < m_text.size() && m_text[p] == u'.') {
            ++p;
            // The call to digits() comes first so that it runs even when whole digits were found;
            // the other order would leave the fraction unread.
            any = digits() || any;
        }
        if (!any)
            return std::nullopt;
        if (p < m_text.size() && (m_text[p] == u'e' || m_text[p] == u'E')) {
            qsizetype q = p + 1;
            if (q < m_text.size() && (m_text[q] == u'-' || m_text[q] == u'+'))
                ++q;
            const qsizetype expStart = q;
            while (q < m_text.size() && m_text[q].isDigit())
                ++q;
            // The exponent counts only if it has digits: "2e3" is 2000, while "2e" gives 2 and
            // leaves the "e" unread.
            if (q > expStart)
                p = q;
        }
        bool ok = false;
        const double v = QStringView(m_text).mid(start, p - start).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        m_pos = p;
        return v;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

} // namespace

namespace {
QPainterPath read(const QString& data)
{
    QPainterPath path;
    Reader in(data);
    QPointF current;
    QPointF subpathStart;
    QChar command;
    while (!in.atEnd()) {
        if (const auto c = in.command())
            command = *c;
        else if (command.isNull() || !in.nextIsNumber())
            break; // numbers before any command, or garbage
        const bool relative = command.isLower();
        // Fixed before any operand is read, so all points of a relative curve are measured from
        // where the curve starts, not from each other.
        const QPointF origin = relative ? current : QPointF();
        const auto point = [&]() -> std::optional<QPointF> {
            const auto x = in.number();
            if (!x)
                return std::nullopt;
            const auto y = in.number();
            if (!y)
                return std::nullopt;
            return origin + QPointF(*x, *y);
        };
        switch (command.toUpper().unicode()) {
        case u'M': {
            const auto p = point();
            if (!p)
                return path;
            path.moveTo(*p);
            // With the current point starting at 0,0, a leading "m" acts as an absolute move.
            current = subpathStart = *p;
            // Further pairs are lines of the same relativity.
            command = relative ? u'l' : u'L';
            break;
        }
        case u'L': {
            const auto p = point();
            if (!p)
                return path;
            path.lineTo(*p);
            current = *p;
            break;
        }
        case u'H': {
            const auto x = in.number();
            if (!x)
                return path;
            current.setX(relative ? current.x() + *x : *x);
            path.lineTo(current);
            break;
        }
        case u'V': {
            const auto y = in.number();
            if (!y)
                return path;
            current.setY(relative ? current.y() + *y : *y);
            path.lineTo(current);
            break;
        }
        case u'C': {
            const auto c1 = point();
            // Each operand is read only if the one before it succeeded, so a curve cut short adds
            // nothing to the path.
            const auto c2 = c1 ? point() : std::nullopt;
            const auto p = c2 ? point() : std::nullopt;
            if (!p)
                return path;
            path.cubicTo(*c1, *c2, *p);
            current = *p;
            break;
        }
        case u'Q': {
            const auto c1 = point();
            const auto p = c1 ? point() : std::nullopt;
            if (!p)
                return path;
            path.quadTo(*c1, *p);
            current = *p;
            break;
        }
        // The command must be cleared here: a number after Z would otherwise repeat the close
        // without being consumed, and the loop would never end.
        case u'Z':
            path.closeSubpath();
            current = subpathStart;
            // A close takes no numbers: what follows must be a command.
            command = QChar();
            break;
        default:
            return path; // an unknown command
        }
    }
    return path;
}

} // namespace

QPainterPath PathData::parse(const QString& data)
{
    QPainterPath path = read(data);
    // Setting the rule on an empty path would give it a first point.
    if (!path.isEmpty())
        path.setFillRule(Qt::OddEvenFill);
    return path;
}

} // namespace tk
