/*
 * Turns dates into texts and back and does calendar arithmetic, mostly by splitting a time value
 * into calendar fields, changing those and composing a new time. Small helpers split, carry and
 * compose, and the public functions chain them. An absent date travels through the helpers as NaN,
 * which shows up as fields that are not valid. Some day counts compose wall-clock fields as if
 * they were UTC, so that daylight-saving changes drop out. Reused formatters sit in one holder
 * made on first use, and functions here set their pattern just before formatting, so no code may
 * rely on a pattern left from an earlier call.
 */
#include "os/kernel/util/DateUtils.h"

#include "os/kernel/util/LocaleUtils.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/dates/DateFields.h"
#include "rt/dates/DateFormatter.h"
#include "rt/dates/DateParser.h"

#include <cmath>
#include <limits>

namespace os::kernel::util {

namespace {

using rt::DateFields;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Shared {
    rt::DateTimeFormatterPtr dateTimeFormatter = rt::DateTimeFormatter::create();
    // Members are initialised in the order of their declaration, so the formatter this reads from
    // must stay declared above it.
    QString defaultDateTimePattern = dateTimeFormatter->getDateTimePattern();
    rt::DateFormatterPtr monthDateFormatter = rt::DateFormatter::create();
};

// Builds the holder on the first call. The registered callback drops it again, after which the
// next call builds a fresh one and registers anew, so a reference from here is for immediate use
// and must not be kept.
Shared& shared()
{
    static std::unique_ptr<Shared> instance;
    if (!instance) {
        instance = std::make_unique<Shared>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return *instance;
}

// NaN stands for an absent date, so callers can calculate first and test the result once instead
// of checking each pointer.
double timeOf(const rt::DatePtr& date)
{
    return date ? date->time() : NaN;
}

// Used for the second operand of a difference, where a null date means the present moment rather
// than an absent value.
double nowOr(const rt::DatePtr& date)
{
    return date ? date->time() : rt::Date::currentTime();
}

// A null date gives the fields of NaN; callers notice it through valid and need no separate null
// check.
DateFields fieldsOf(const rt::DatePtr& date)
{
    return DateFields::of(timeOf(date));
}

rt::DatePtr dateOf(const DateFields& fields)
{
    return rt::Date::create(fields.toTime());
}

DateFields atMidnight(DateFields fields)
{
    fields.hours = fields.minutes = fields.seconds = fields.milliseconds = 0;
    return fields;
}

DateFields atLastMillisecond(DateFields fields)
{
    fields.hours = 23;
    fields.minutes = fields.seconds = 59;
    fields.milliseconds = 999;
    return fields;
}

// The fields after a field change, carried over and read again, so that the
// next change starts from a date in range (as one setter after another does).
DateFields carried(const DateFields& fields)
{
    // For example, 31 February 2014 (month 1, date 31) comes back as 3 March (month 2, date 3).
    return DateFields::of(fields.toTime());
}

// Pads but does not cut: 5 gives 05 and 123 stays 123.
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Accepts ASCII digits only, unlike QChar::isDigit, which also takes the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// An empty field reads as 0.
double fieldNumber(const QString& digits)
{
    return digits.isEmpty() ? 0 : rt::stringToNumber(digits);
}

QString letterRun(const QString& pattern, QChar letter)
{
    if (pattern.isNull())
        return {};
    const qsizetype start = pattern.indexOf(letter);
    if (start < 0)
        return {};
    qsizetype end = start;
    // Only the first run counts. In "d MMMM yyyy" the letter M starts at 2 and the run stops at 6,
    // giving MMMM.
    while (end < pattern.size() && pattern[end] == letter)
        ++end;
    return pattern.mid(start, end - start);
}

// Weekday of the first of the month minus the first weekday, in 0 to 6.
int pageLead(const DateFields& firstOfMonth, int firstWeekday)
{
    // With both weekdays in 0 to 6 the difference is at least -6, so adding 7 once is enough. A
    // month starting on Sunday (0) with weeks starting on Monday (1) gives -1, hence 6.
    const int lead = firstOfMonth.day - firstWeekday;
    return lead < 0 ? lead + 7 : lead;
}

DateFields firstOfMonth(const rt::DatePtr& date)
{
    DateFields fields = atMidnight(fieldsOf(date));
    fields.date = 1;
    // Setting the date leaves the weekday of the old date in the fields. Carrying recomputes it,
    // and pageLead depends on that.
    return carried(fields);
}

// Calendar days from b's date to a's, counted on the wall clock: a day of 23
// or 25 hours (a daylight-saving change) is still one day.
int calendarDaysBetween(const DateFields& a, const DateFields& b)
{
    const double span = atMidnight(a).toTime(DateFields::Zone::Utc) - atMidnight(b).toTime(DateFields::Zone::Utc);
    return rt::toInt32(std::round(span / DateUtils::DAY));
}

// A null text means there is no word for this distance, and the caller then writes the date
// instead. English has words only for one day either way, Chinese for two.
QString dayWord(int days, bool chinese)
{
    switch (days) {
    case 0:
        return chinese ? QStringLiteral("今天") : QStringLiteral("Today");
    case 1:
        return chinese ? QStringLiteral("明天") : QStringLiteral("Tomorrow");
    case 2:
        return chinese ? QStringLiteral("后天") : QString();
    case -1:
        return chinese ? QStringLiteral("昨天") : QStringLiteral("Yesterday");
    case -2:
        return chinese ? QStringLiteral("前天") : QString();
    default:
        return {};
    }
}

// Months count from 0 in the fields, hence the 1 added. Neither month nor day is padded: 5 March
// 2014 gives 2014-3-5.
QString dateText(const DateFields& f, bool withYear, bool chinese)
{
    const QString month = QString::number(f.month + 1);
    const QString day = QString::number(f.date);
    const QString year = QString::number(f.year);
    if (chinese)
        return (withYear ? year + QStringLiteral("年") : QString()) + month + QStringLiteral("月") + day +
               QStringLiteral("日");
    return (withYear ? year + QLatin1Char('-') : QString()) + month + QLatin1Char('-') + day;
}

} // namespace

DateUtils::DateUtils()
{
    throw rt::Error(QStringLiteral("Singleton!"));
}

rt::DateTimeFormatterPtr DateUtils::dateTimeFormatter()
{
    return shared().dateTimeFormatter;
}

QString DateUtils::defaultDateTimePattern()
{
    return shared().defaultDateTimePattern;
}

// --- Texts and dates by simple pattern

rt::DatePtr DateUtils::stringToDate(const QString& text, const QString& pattern)
{
    if (text.isNull() || pattern.isNull())
        return nullptr;
    // The pattern drives the reading, and digits are gathered as text per field, so the fields may
    // come in any order. For 3/5/2014 against MM/DD/YYYY the second M meets the slash and takes
    // nothing, leaving the slash for the separator.
    QString month, day, year;
    qsizetype at = 0;
    const qsizetype end = text.size();
    for (const QChar letter : pattern) {
        if (letter == QLatin1Char('M') || letter == QLatin1Char('D')) {
            // A non-digit ends a one-digit field early: 3/5/2014 fits MM/DD/YYYY.
            if (at < end && isDigit(text[at]))
                (letter == QLatin1Char('M') ? month : day) += text[at++];
        } else if (letter == QLatin1Char('Y')) {
            // A year letter takes whatever character stands here, digit or not; judging it is left
            // to the number conversion below.
            if (at < end)
                year += text[at++];
        } else {
            // Any non-digit satisfies any separator, so 3-5-2014 also reads against MM/DD/YYYY. A
            // digit here means the field has more digits than the pattern has letters.
            if (at >= end || isDigit(text[at]))
                return nullptr;
            ++at;
        }
    }
    // What is left must begin with a blank, so a time of day after the date is ignored while a
    // longer year is refused.
    if (at < end && text[at] != QLatin1Char(' '))
        return nullptr;

    double yearNumber = fieldNumber(year);
    if (!std::isfinite(yearNumber) || yearNumber != std::floor(yearNumber))
        return nullptr;
    // The length is tested as well as the value, so only a year written with two digits is raised:
    // 14 becomes 2014.
    if (year.size() == 2 && yearNumber < 70)
        yearNumber += 2000;
    const int monthNumber = static_cast<int>(fieldNumber(month));
    const int dayNumber = static_cast<int>(fieldNumber(day));
    const double time = DateFields::make(static_cast<int>(yearNumber), monthNumber - 1, dayNumber);
    // Composing carries impossible days over, so 02/30/2014 turns into 2 March and the comparison
    // exposes it. An empty month or day reads as 0 and fails in the same way.
    const DateFields built = DateFields::of(time);
    if (!built.valid || built.month != monthNumber - 1 || built.date != dayNumber)
        return nullptr;
    return rt::Date::create(time);
}

QString DateUtils::dateToString(const rt::DatePtr& date, const QString& pattern)
{
    const DateFields f = fieldsOf(date);
    if (!f.valid || pattern.isNull())
        return QStringLiteral("");
    QString text = QStringLiteral("");
    qsizetype i = 0;
    // A letter moves the position by two or four without looking at the characters it skips, so
    // the pattern must hold its letters in pairs or as YYYY.
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('M')) {
            text += twoDigits(f.month + 1);
            i += 2;
        } else if (c == QLatin1Char('D')) {
            text += twoDigits(f.date);
            i += 2;
        } else if (c == QLatin1Char('Y')) {
            const bool fullYear = i + 2 < pattern.size() && pattern[i + 2] == QLatin1Char('Y');
            // The second remainder keeps the two digits in 0 to 99 for years below zero too: -5
            // gives 95.
            text += fullYear ? QString::number(f.year) : twoDigits(((f.year % 100) + 100) % 100);
            i += fullYear ? 4 : 2;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

rt::DatePtr DateUtils::parseDate(const QString& text)
{
    if (text.isNull())
        return nullptr;
    QString slashed = text;
    slashed.replace(QLatin1Char('-'), QLatin1Char('/'));
    const double time = rt::DateParser::parse(slashed);
    // A text that does not parse leaves no finite time, and callers see that as null.
    return std::isfinite(time) ? rt::Date::create(time) : nullptr;
}

rt::DatePtr DateUtils::parseDateString(const QString& text)
{
    return rt::DateFormatter::parseDateString(text);
}

QString DateUtils::timeToString(const rt::DatePtr& date)
{
    const DateFields f = fieldsOf(date);
    if (!f.valid)
        return {};
    QString text = twoDigits(f.hours) + QLatin1Char(':') + twoDigits(f.minutes);
    if (f.seconds != 0)
        text += QLatin1Char(':') + twoDigits(f.seconds);
    return text;
}

bool DateUtils::stringToTime(const QString& text, const rt::DatePtr& date)
{
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    if (!text.isNull()) {
        const qsizetype first = text.indexOf(QLatin1Char(':'));
        if (first < 0)
            return false;
        // In 9:05:07 the colons are at 1 and 4, so the minutes are the two characters from 2 and
        // the seconds start at 5.
        const qsizetype second = first + 1 < text.size() ? text.indexOf(QLatin1Char(':'), first + 1) : -1;
        hours = fieldNumber(text.left(first));
        // Without a second colon the minutes run to the end, at most to position 99.
        const qsizetype minutesEnd = second >= 0 ? second : std::min<qsizetype>(text.size(), 99);
        // The length is held at 0 or above because mid takes a negative length as "to the end of
        // the text".
        minutes = fieldNumber(text.mid(first + 1, std::max<qsizetype>(0, minutesEnd - first - 1)));
        seconds = second >= 0 ? fieldNumber(text.mid(second + 1)) : 0;
        // NaN fails every comparison and so every range.
        if (!(hours >= 0 && hours <= 23) || !(minutes >= 0 && minutes <= 59) || !(seconds >= 0 && seconds <= 60))
            return false;
    }
    // The text has been checked by now, which is why a call without a date still validates it.
    if (!date)
        return true;
    DateFields f = fieldsOf(date);
    if (!f.valid)
        return true;
    f.hours = static_cast<int>(hours);
    f.minutes = static_cast<int>(minutes);
    f.seconds = static_cast<int>(seconds);
    // The milliseconds keep their old value. A seconds value of 60 passes the range check and
    // carries here, so 23:59:60 becomes midnight of the next day.
    date->setTime(f.toTime());
    return true;
}

QString DateUtils::format(const rt::DatePtr& date, const QString& pattern)
{
    if (!date)
        return QStringLiteral("");
    // A formatter of its own keeps the caller's pattern off the shared one.
    rt::DateTimeFormatter formatter;
    if (!pattern.isEmpty())
        formatter.setDateTimePattern(pattern);
    return formatter.format(date->time());
}

QString DateUtils::formatMonthDate(const rt::DatePtr& date, bool chinese)
{
    if (!date)
        return QStringLiteral("");
    const rt::DateFormatterPtr& formatter = shared().monthDateFormatter;
    // Set on every call, because the previous call may have left the other language's form on the
    // shared formatter.
    formatter->setFormatString(chinese ? QStringLiteral("YYYY年MM月") : QStringLiteral("YYYY-MM"));
    return formatter->format(date);
}

// --- Display texts

QString DateUtils::formatDateTime(const rt::DatePtr& date, bool showDate, bool showTime, bool showMilliseconds,
                                  bool relative)
{
    const DateFields f = fieldsOf(date);
    if (!f.valid)
        return QStringLiteral("");
    QString text = QStringLiteral("");
    if (showDate) {
        const DateFields now = DateFields::of(rt::Date::create()->time());
        const int days = calendarDaysBetween(f, now);
        const bool sameYear = now.year == f.year;
        const bool chinese = LocaleUtils::isChinese();
        // Days are positive for a future date. The word stays null outside the two-day range and
        // for distances without a word, such as two days ahead in English.
        const QString word = relative && days >= -2 && days <= 2 ? dayWord(days, chinese) : QString();
        // The year is dropped only for a relative text within the current year: 5 March seen on 10
        // March gives 3-5, or 2014-3-5 when not relative.
        text = word.isNull() ? dateText(f, !(relative && sameYear), chinese) : word;
    }
    if (showTime)
        text += QLatin1Char(' ') + twoDigits(f.hours) + QLatin1Char(':') + twoDigits(f.minutes) + QLatin1Char(':') +
                twoDigits(f.seconds);
    // Three digits, so that 7 ms reads .007 and not as 700 ms would.
    if (showMilliseconds)
        text += QLatin1Char('.') + QString::number(f.milliseconds).rightJustified(3, QLatin1Char('0'));
    return text;
}

// This function, formatTime and formatTimestamp only fix some flags, so a change to formatDateTime
// reaches them all.
QString DateUtils::formatDate(const rt::DatePtr& date, bool showTime, bool showMilliseconds, bool relative)
{
    return formatDateTime(date, true, showTime, showMilliseconds, relative);
}

QString DateUtils::formatTime(const rt::DatePtr& date, bool showDate, bool relative)
{
    return formatDateTime(date, showDate, true, false, relative);
}

QString DateUtils::formatTimestamp(const rt::DatePtr& date, bool showDate, bool relative)
{
    return formatDateTime(date, showDate, true, true, relative);
}

// --- Pieces for a date picker

QString DateUtils::dayPattern(const QString& pattern)
{
    return letterRun(pattern, DAY_CHAR.front());
}

QString DateUtils::monthPattern(const QString& pattern)
{
    return letterRun(pattern, MONTH_CHAR.front());
}

QString DateUtils::yearPattern(const QString& pattern)
{
    return letterRun(pattern, YEAR_CHAR.front());
}

QString DateUtils::formatShortMonth(int month, const QString& monthPattern)
{
    const rt::DateTimeFormatterPtr& formatter = shared().dateTimeFormatter;
    formatter->setDateTimePattern(monthPattern);
    // The day goes to 1 before the month moves, so that no month overflows.
    DateFields f = DateFields::of(rt::Date::currentTime());
    f.date = 1;
    // The month arrives as 1 to 12, while the fields count from 0.
    f.month = month - 1;
    return formatter->format(f.toTime());
}

QString DateUtils::formatDay(int day, const QString& dayPattern)
{
    return dayPattern.size() == 2 && day < 10 ? twoDigits(day) : QString::number(day);
}

QString DateUtils::formatYear(int year, const QString& yearPattern)
{
    if (yearPattern.isNull())
        return QString::number(year);
    // Floor instead of integer division keeps the value in 0 to 99 for negative years. For 2005 it
    // subtracts 2000 and leaves 5, which a two-letter pattern shows as 05.
    const int value = yearPattern.size() <= 2 ? year - 100 * static_cast<int>(std::floor(year / 100.0)) : year;
    return yearPattern.size() == 2 && value < 10 ? twoDigits(value) : QString::number(value);
}

// --- Calendar facts

bool DateUtils::isLeapYear(int year)
{
    // The order matters: 2000 must be accepted here before the test for 100 refuses it, as that
    // test does 1900.
    if (year % 400 == 0)
        return true;
    if (year % 100 == 0)
        return false;
    return year % 4 == 0;
}

int DateUtils::numberDayInMonth(int month, int year)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

int DateUtils::getDays(int month, int year)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        // Year 0 is the default and means that no year was given. Without the first test it would
        // count as a leap year, since 0 divides by 400, and getLastDayOfMonth would answer 29.
        return year > 0 && isLeapYear(year) ? 29 : 28;
    default:
        return 30;
    }
}

int DateUtils::getLastDayOfMonth(int month)
{
    return getDays(month);
}

int DateUtils::getCurrentYear()
{
    return DateFields::of(rt::Date::currentTime()).year;
}

int DateUtils::getAgeByYear(double year)
{
    // NaN and the infinities must not reach the cast to int below, which is undefined for them.
    if (!std::isfinite(year) || year == 0)
        return 0;
    // Read in UTC, whereas getCurrentYear reads local time, so around New Year the two may start
    // from different years.
    return DateFields::of(rt::Date::currentTime(), DateFields::Zone::Utc).year - static_cast<int>(year);
}

// --- Comparisons and differences

bool DateUtils::equals(const rt::DatePtr& a, const rt::DatePtr& b)
{
    if (!a || !b)
        return !a && !b;
    // Compares the instants, not the objects. A time of NaN equals nothing, itself included.
    return a->time() == b->time();
}

bool DateUtils::inSameDay(const rt::DatePtr& a, const rt::DatePtr& b)
{
    if (!a || !b)
        return false;
    const DateFields fa = fieldsOf(a);
    const DateFields fb = fieldsOf(b);
    // Compares local calendar fields, not the distance: 23:59 and 00:01 are two minutes apart but
    // on different days.
    return fa.valid && fb.valid && fa.year == fb.year && fa.month == fb.month && fa.date == fb.date;
}

int DateUtils::diffInDays(const rt::DatePtr& a, const rt::DatePtr& b)
{
    if (!a && !b)
        return 0;
    if (!a || !b)
        return std::numeric_limits<int>::min();
    // These midnights are local instants, unlike those of calendarDaysBetween, so a 23-hour day
    // cuts to 0. The result is positive when a is later, the opposite sign to elapsedDays.
    const double span = atMidnight(fieldsOf(a)).toTime() - atMidnight(fieldsOf(b)).toTime();
    return rt::toInt32(std::trunc(span / DAY));
}

double DateUtils::elapsedMilliseconds(const rt::DatePtr& a, const rt::DatePtr& b, bool fieldOnly)
{
    const double span = timeOf(a) - nowOr(b);
    return fieldOnly ? DateFields::of(span, DateFields::Zone::Utc).milliseconds : span;
}

double DateUtils::elapsedSeconds(const rt::DatePtr& a, const rt::DatePtr& b, bool fieldOnly)
{
    const double span = timeOf(a) - nowOr(b);
    // A span of 125000 ms gives 125 in total, or 5 as the field, since it reads as 00:02:05. Floor
    // rounds negative spans down, so -1500 ms gives -2.
    return fieldOnly ? DateFields::of(span, DateFields::Zone::Utc).seconds : std::floor(span / SECOND);
}

double DateUtils::elapsedMinutes(const rt::DatePtr& a, const rt::DatePtr& b, bool fieldOnly)
{
    const double span = timeOf(a) - nowOr(b);
    // The field is read in UTC because a local offset that is not a whole number of hours would
    // shift the minutes.
    return fieldOnly ? DateFields::of(span, DateFields::Zone::Utc).minutes : std::floor(span / MINUTE);
}

double DateUtils::elapsedYears(const rt::DatePtr& a, const rt::DatePtr& b)
{
    const DateFields span = DateFields::of(timeOf(a) - nowOr(b), DateFields::Zone::Utc);
    // The span is read as an instant after the start of 1970: 400 days land in February 1971 and
    // give 1. Any negative span of less than a year lands in 1969 and gives -1.
    return span.valid ? span.year - 1970 : NaN;
}

double DateUtils::elapsedDays(const rt::DatePtr& a, const rt::DatePtr& b)
{
    const DateFields fa = fieldsOf(a);
    DateFields atTimeOfA = fieldsOf(b);
    if (!fa.valid || !atTimeOfA.valid)
        return NaN;
    // Giving b the time of day of a leaves whole days between them. From 5 March 23:00 to 6 March
    // 01:00, b becomes 6 March 23:00 and the answer is 1, not 0.
    atTimeOfA.hours = fa.hours;
    atTimeOfA.minutes = fa.minutes;
    atTimeOfA.seconds = fa.seconds;
    atTimeOfA.milliseconds = fa.milliseconds;
    // Measured on the wall clock: a span across the start of daylight-saving
    // time is an hour short of whole days and must still count them all.
    const double wallSpan = atTimeOfA.toTime(DateFields::Zone::Utc) - fa.toTime(DateFields::Zone::Utc);
    return std::floor(wallSpan / DAY);
}

double DateUtils::elapsedWeeks(const rt::DatePtr& a, const rt::DatePtr& b)
{
    const DateFields fa = fieldsOf(a);
    DateFields sameWeekday = fieldsOf(b);
    if (!fa.valid || !sameWeekday.valid)
        return NaN;
    // Moves b within its Sunday-to-Saturday week, which makes the distance a multiple of 7. From
    // Wednesday 5 March 2014 to Monday 10 March, b moves on two days to the 12th, giving 7 days
    // and so 1 week.
    sameWeekday.date += fa.day - sameWeekday.day;
    return std::trunc(elapsedDays(a, dateOf(sameWeekday)) / 7);
}

double DateUtils::elapsedMonths(const rt::DatePtr& a, const rt::DatePtr& b)
{
    const DateFields fa = fieldsOf(a);
    const DateFields fb = fieldsOf(b);
    if (!fa.valid || !fb.valid)
        return NaN;
    // Only year and month count, so 31 January to 1 February is already 1.
    return (fb.year - fa.year) * 12 + fb.month - fa.month;
}

// --- Calendar arithmetic

rt::DatePtr DateUtils::addTo(const rt::DatePtr& date, int years, int months, int days, int hours, int minutes,
                             int seconds, int milliseconds)
{
    if (!date)
        return nullptr;
    DateFields f = fieldsOf(date);
    f.year += years;
    // Carrying before the next amount decides the result: 29 February 2012 plus one year is first
    // 1 March 2013, and one more month makes it 1 April, not 29 March.
    f = carried(f);
    f.month += months;
    f = carried(f);
    f.date += days;
    f = carried(f);
    f.hours += hours;
    f = carried(f);
    f.minutes += minutes;
    f = carried(f);
    f.seconds += seconds;
    f = carried(f);
    f.milliseconds += milliseconds;
    return dateOf(f);
}

rt::DatePtr DateUtils::startOfDay(const rt::DatePtr& date)
{
    return date ? dateOf(atMidnight(fieldsOf(date))) : nullptr;
}

rt::DatePtr DateUtils::endOfDay(const rt::DatePtr& date)
{
    return date ? dateOf(atLastMillisecond(fieldsOf(date))) : nullptr;
}

rt::DatePtr DateUtils::nextDay(const rt::DatePtr& date)
{
    // Moves the calendar date instead of adding 24 hours, so the time of day survives a
    // daylight-saving change.
    return addTo(date, 0, 0, 1);
}

rt::DatePtr DateUtils::previousDay(const rt::DatePtr& date)
{
    return addTo(date, 0, 0, -1);
}

rt::DatePtr DateUtils::startOfWeek(const rt::DatePtr& date, int firstWeekday)
{
    if (!date)
        return nullptr;
    DateFields f = atMidnight(fieldsOf(date));
    // The double remainder gives 0 to 6 whatever the sign of the difference. A Sunday (0) with
    // weeks starting on Monday (1) goes from -1 to 6, so the week began six days earlier.
    f.date -= ((f.day - firstWeekday) % 7 + 7) % 7;
    return dateOf(f);
}

rt::DatePtr DateUtils::endOfWeek(const rt::DatePtr& date, int firstWeekday)
{
    // Counted on the calendar, so that a week with a daylight-saving change
    // still ends at 23:59:59.999.
    return addTo(startOfWeek(date, firstWeekday), 0, 0, 7, 0, 0, 0, -1);
}

rt::DatePtr DateUtils::startOfMonth(const rt::DatePtr& date)
{
    return date ? dateOf(firstOfMonth(date)) : nullptr;
}

rt::DatePtr DateUtils::endOfMonth(const rt::DatePtr& date)
{
    if (!date)
        return nullptr;
    DateFields f = firstOfMonth(date);
    // The month was carried in firstOfMonth and lies in 0 to 11, so getDays gets a month from 1 to
    // 12.
    f.date = getDays(f.month + 1, f.year);
    return dateOf(atLastMillisecond(f));
}

rt::DatePtr DateUtils::startOfCalendarMonth(const rt::DatePtr& date, int firstWeekday)
{
    if (!date)
        return nullptr;
    DateFields f = firstOfMonth(date);
    // The date may drop below 1 and is carried on composing: for June 2014 with Monday first, 1
    // minus 6 leads to 26 May.
    f.date -= pageLead(f, firstWeekday);
    return dateOf(f);
}

rt::DatePtr DateUtils::endOfCalendarMonth(const rt::DatePtr& date, int firstWeekday)
{
    if (!date)
        return nullptr;
    const int cells = numberOfWeeksInCalendar(date, firstWeekday) * 7;
    // Goes to the midnight after the last cell and steps back 1 ms. For June 2014 with Monday
    // first, 42 cells from 26 May reach 7 July, so the page ends late on 6 July.
    return addTo(startOfCalendarMonth(date, firstWeekday), 0, 0, cells, 0, 0, 0, -1);
}

int DateUtils::numberOfWeeksInCalendar(const rt::DatePtr& date, int firstWeekday)
{
    if (!date)
        return 5;
    // Cells counted on the calendar rather than by milliseconds: across the
    // start of daylight-saving time a page is an hour short of whole days,
    // which must not cost the page its last row.
    const DateFields first = firstOfMonth(date);
    // June 2014 with Monday first needs 6 + 30 = 36 cells and so 6 rows. A 28-day February without
    // lead would fit in 4 rows but still gets 5.
    return pageLead(first, firstWeekday) + getDays(first.month + 1, first.year) > 35 ? 6 : 5;
}

int DateUtils::getWeekOfMonth(const rt::DatePtr& date, bool forward)
{
    DateFields f = fieldsOf(date);
    if (!f.valid)
        return 0;
    const int month = f.month;
    int weeks = 0;
    // Each step must be carried for the month to change, and seven days cannot jump over a whole
    // month. From the 17th the dates 17, 10 and 3 count, giving 3.
    while (f.month == month) {
        ++weeks;
        f.date += forward ? 7 : -7;
        f = carried(f);
    }
    return weeks;
}

QString DateUtils::toDurationString(int seconds)
{
    // Floor keeps the remainder in 0 to 59 for negative input too: -5 splits into minute -1 and
    // second 55.
    const int minutes = static_cast<int>(std::floor(seconds / 60.0));
    return QString::number(minutes) + QLatin1Char(':') + twoDigits(seconds - minutes * 60);
}

} // namespace os::kernel::util
