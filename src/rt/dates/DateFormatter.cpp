/*
 * Turns a date into text by a pattern of upper-case letters, and reads date text back into a date.
 * Formatting splits the date into fields once, then walks the pattern from left to right: each run
 * of one pattern letter becomes one field, and other characters are copied. Reading ignores the
 * pattern; it evens out the separators and leaves the rest to DateParser.
 */
#include "rt/dates/DateFormatter.h"

#include "rt/dates/DateFields.h"
#include "rt/dates/DateParser.h"

#include <cmath>

namespace rt {

namespace {

const char* const MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const DAY_NAMES[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString name(const char* fullName, int count)
{
    const QString full = QString::fromLatin1(fullName);
    // Only a run of exactly three is cut, so MMM gives Sep and MMMM gives September.
    return count == 3 ? full.left(3) : full;
}

QString field(const DateFields& f, QChar letter, int count)
{
    switch (letter.unicode()) {
    case 'Y':
        // The second remainder keeps the result in 0 to 99 for negative years: 2014 gives 14, and
        // -1 gives 99.
        return count == 2 ? padded(((f.year % 100) + 100) % 100, 2) : padded(f.year, count);
    case 'M':
        return count >= 3 ? name(MONTH_NAMES[f.month], count) : padded(f.month + 1, count);
    case 'D':
        return padded(f.date, count);
    case 'E':
        return count >= 3 ? name(DAY_NAMES[f.day], count) : padded(f.day, count);
    case 'A':
        return f.hours < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    case 'J':
        return padded(f.hours, count);
    case 'H':
        return padded(f.hours == 0 ? 24 : f.hours, count);
    case 'K':
        return padded(f.hours % 12, count);
    case 'L':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        return padded(f.hours % 12 == 0 ? 12 : f.hours % 12, count);
    case 'N':
        return padded(f.minutes, count);
    case 'S':
        return padded(f.seconds, count);
    case 'Q':
        return padded(f.milliseconds, count);
    default:
        return QString(count, letter);
    }
}

bool isPatternLetter(QChar c)
{
    // Must list the same letters as the cases in field: a letter missing here is copied to the
    // output and never reaches its case.
    return QStringLiteral("YMDEAJHKLNSQ").contains(c);
}

} // namespace

DateFormatter::DateFormatter(QString formatString) : m_formatString(std::move(formatString)) {}

std::shared_ptr<DateFormatter> DateFormatter::create(QString formatString)
{
    return std::make_shared<DateFormatter>(std::move(formatString));
}

QString DateFormatter::format(const DatePtr& date) const
{
    // A null date becomes NaN, so it leaves by the same path as an invalid one.
    const DateFields f = DateFields::of(date ? date->time() : std::nan(""));
    if (!f.valid)
        return QStringLiteral("");
    QString out;
    int i = 0;
    while (i < m_formatString.size()) {
        const QChar c = m_formatString[i];
        if (!isPatternLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        int end = i;
        while (end < m_formatString.size() && m_formatString[end] == c)
            ++end;
        out += field(f, c, end - i);
        i = end;
    }
    return out;
}

DatePtr DateFormatter::parseDateString(const QString& text)
{
    if (text.isNull())
        return nullptr;
    QString slashed = text;
    // The parser knows only slashes, so 2014-03-05 is read as 2014/03/05.
    slashed.replace(QLatin1Char('-'), QLatin1Char('/'));
    const double time = DateParser::parse(slashed);
    return std::isfinite(time) ? Date::create(time) : nullptr;
}

} // namespace rt
