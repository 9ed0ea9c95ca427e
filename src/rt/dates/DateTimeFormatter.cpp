/*
 * Writes a time value as text by a pattern, with names and AM/PM texts from the locale. The
 * constructor takes the locale's short format, which is in Qt's letters, and fromQtPattern
 * rewrites it once; a pattern set later is used as it is. For each time, format walks the pattern,
 * sending quoted text to readQuoted and runs of ASCII letters to field, and copying the rest.
 */
#include "rt/dates/DateTimeFormatter.h"

#include "rt/dates/DateFields.h"

#include <cmath>

namespace rt {

namespace {

QString padded(int value, int width)
{
    // The sign goes before the zeros, outside the width: -5 at width 4 gives -0005.
    const QString digits = QString::number(std::abs(value)).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QLocale::FormatType nameFormat(int count)
{
    // Callers deal with runs of one or two letters themselves, so narrow names are for five or
    // more.
    return count == 3 ? QLocale::ShortFormat : count == 4 ? QLocale::LongFormat : QLocale::NarrowFormat;
}

QString monthText(const QLocale& locale, const DateFields& f, int count, bool standalone)
{
    if (count <= 2)
        return padded(f.month + 1, count);
    const QLocale::FormatType type = nameFormat(count);
    // Qt counts months from 1, the field from 0. Some languages inflect a month name beside a day,
    // so the standalone form can differ.
    return standalone ? locale.standaloneMonthName(f.month + 1, type) : locale.monthName(f.month + 1, type);
}

// One field: `count` times the pattern letter.
QString field(const QLocale& locale, const DateFields& f, QChar letter, int count)
{
    switch (letter.unicode()) {
    case 'y':
        return count == 2 ? padded(f.year % 100, 2) : padded(f.year, count);
    case 'M':
        return monthText(locale, f, count, false);
    case 'L':
        return monthText(locale, f, count, true);
    case 'd':
        return padded(f.date, count);
    case 'E':
        // Qt numbers weekdays from Monday (1) to Sunday (7).
        return locale.dayName(f.day == 0 ? 7 : f.day, count <= 3 ? QLocale::ShortFormat : nameFormat(count));
    case 'a':
        return f.hours < 12 ? locale.amText() : locale.pmText();
    case 'H':
        return padded(f.hours, count);
    case 'k':
        return padded(f.hours == 0 ? 24 : f.hours, count);
    case 'K':
        return padded(f.hours % 12, count);
    case 'h':
        return padded(f.hours % 12 == 0 ? 12 : f.hours % 12, count);
    case 'm':
        return padded(f.minutes, count);
    case 's':
        return padded(f.seconds, count);
    case 'S': {
        // A fraction of the second: as many leading digits as letters.
        const QString ms = padded(f.milliseconds, 3);
        // Digits are cut, not rounded: 45 ms is 045, so S gives 0, SS gives 04 and SSSS gives
        // 0450.
        return count <= 3 ? ms.left(count) : ms + QString(count - 3, QLatin1Char('0'));
    }
    default:
        return QString(count, letter);
    }
}

bool isAsciiLetter(QChar c)
{
    // QChar::isLetter would also accept letters such as 年, which must be copied and not read as
    // fields.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The end of a quoted literal that opens at `start`, and its text.
int readQuoted(const QString& pattern, int start, QString& out)
{
    int i = start + 1;
    while (i < pattern.size()) {
        if (pattern[i] == QLatin1Char('\'')) {
            // A doubled quote inside the literal is one quote and does not end it: 'o''clock'
            // gives o'clock.
            if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                i += 2;
                continue;
            }
            return i + 1;
        }
        out += pattern[i++];
    }
    // Without a closing quote the literal runs to the end of the pattern.
    return i;
}

int runLength(const QString& text, int start)
{
    int end = start;
    while (end < text.size() && text[end] == text[start])
        ++end;
    return end - start;
}

} // namespace

DateTimeFormatter::DateTimeFormatter(const QLocale& locale)
    : m_locale(locale), m_pattern(fromQtPattern(locale.dateTimeFormat(QLocale::ShortFormat)))
{
}

std::shared_ptr<DateTimeFormatter> DateTimeFormatter::create(const QLocale& locale)
{
    return std::make_shared<DateTimeFormatter>(locale);
}

QString DateTimeFormatter::format(double time) const
{
    const DateFields f = DateFields::of(time);
    if (!f.valid)
        return QStringLiteral("");
    QString out;
    int i = 0;
    while (i < m_pattern.size()) {
        const QChar c = m_pattern[i];
        if (c == QLatin1Char('\'')) {
            // Outside a literal two quotes stand for one quote and open nothing, so this is tested
            // before readQuoted.
            if (i + 1 < m_pattern.size() && m_pattern[i + 1] == QLatin1Char('\'')) {
                out += c;
                i += 2;
            } else {
                i = readQuoted(m_pattern, i, out);
            }
        } else if (isAsciiLetter(c)) {
            const int count = runLength(m_pattern, i);
            out += field(m_locale, f, c, count);
            i += count;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString DateTimeFormatter::fromQtPattern(const QString& qtPattern)
{
    QString out;
    int i = 0;
    while (i < qtPattern.size()) {
        const QChar c = qtPattern[i];
        if (c == QLatin1Char('\'')) {
            // Both conventions quote literals the same way.
            int end = i + 1;
            while (end < qtPattern.size() && qtPattern[end] != QLatin1Char('\''))
                ++end;
            // An inner doubled quote is copied as two adjacent literals, which join to the same
            // text. mid stops at the end of the text when the closing quote is missing.
            out += qtPattern.mid(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        const int count = runLength(qtPattern, i);
        switch (c.unicode()) {
        case 'd':
            // In Qt three or four d letters name the weekday, which is E here: ddd becomes EEE,
            // while d and dd stay the day number.
            out += count >= 3 ? QString(count >= 4 ? 4 : 3, QLatin1Char('E')) : QString(count, c);
            break;
        case 'A':
        case 'a':
            // "AP", "ap", "A" and "a" all stand for the AM/PM marker.
            out += QLatin1Char('a');
            // A and P are different letters, so the run covers only the A and the P is skipped
            // here: h:mm AP becomes h:mm a.
            if (i + count < qtPattern.size() && qtPattern[i + count].toLower() == QLatin1Char('p')) {
                i += 1;
            }
            break;
        case 't':
            out += QLatin1Char('z');
            break;
        case 'z':
            out += QString(count >= 3 ? 3 : 1, QLatin1Char('S'));
            break;
        default:
            out += QString(count, c);
        }
        i += count;
    }
    return out;
}

} // namespace rt
