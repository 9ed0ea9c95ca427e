#pragma once

#include "rt/dates/Date.h"
#include "rt/dates/DateTimeFormatter.h"

#include <QString>

namespace os::kernel::util {

// Dates for display and for calendars: unit constants, dates and texts by
// simple patterns, time-of-day texts, display texts with relative day words,
// calendar facts and arithmetic (day, week, month and month-page bounds),
// elapsed times, and the pieces of a locale pattern that a date picker needs.
//
// Everything works in local time unless it says UTC. A null date is an
// absent one. Functions that answer a date answer a new one, and no function
// changes the dates it is given except stringToTime, which sets the time of
// its date. Functions that measure dates answer NaN when a date they need is
// absent.
//
// The class is never instantiated: constructing it raises "Singleton!".
class DateUtils {
public:
    DateUtils();

    static constexpr double MILLISECOND = 1;
    static constexpr double SECOND = 1000 * MILLISECOND;
    static constexpr double MINUTE = 60 * SECOND;
    static constexpr double HOUR = 60 * MINUTE;
    static constexpr double DAY = 24 * HOUR;
    static constexpr double WEEK = 7 * DAY;

    // Pattern letters of the locale-aware formatter.
    static inline const QString DAY_CHAR = QStringLiteral("d");
    static inline const QString MONTH_CHAR = QStringLiteral("M");
    static inline const QString YEAR_CHAR = QStringLiteral("y");

    // The shared locale-aware formatter, made on first use for the default
    // locale. formatShortMonth leaves its pattern on it: set your own first.
    static rt::DateTimeFormatterPtr dateTimeFormatter();
    // The shared formatter's pattern when it was made (always with "d", "M"
    // and "y"); later pattern changes leave it alone.
    static QString defaultDateTimePattern();

    // --- Texts and dates by simple pattern: "M" month, "D" day, "Y" year,
    // every other character a separator.

    // The local midnight of the text read against the pattern (3/5/2014 reads
    // against MM/DD/YYYY, a two-digit year below 70 is 20xx, other years up to
    // 99 are 19xx, a blank ends the text); null when the text does not fit or
    // names no real day (02/30/2014).
    static rt::DatePtr stringToDate(const QString& text, const QString& pattern);
    // Letters in pairs or YYYY: DD.MM.YYYY gives 05.03.2014. "" for a null
    // date or pattern.
    static QString dateToString(const rt::DatePtr& date, const QString& pattern);
    // The text with each "-" turned into "/", read by the runtime's date
    // parser (rt::DateParser): 2014-03-05, optionally with a time of day.
    static rt::DatePtr parseDate(const QString& text);
    // The toolkit formatter's reading of a date text (rt::DateFormatter).
    static rt::DatePtr parseDateString(const QString& text);
    // "09:05", or "09:05:07" when the seconds are not 0; null for a null date.
    static QString timeToString(const rt::DatePtr& date);
    // Reads "H:M" or "H:M:S" (an empty field is 0; hours 0-23, minutes 0-59,
    // seconds 0-60) and sets the date's hours, minutes and seconds; a null
    // text sets midnight. False, with the date unchanged, when the text does
    // not read. With a null date it only answers whether the text reads.
    static bool stringToTime(const QString& text, const rt::DatePtr& date);
    // A new formatter for the default locale, with the pattern when one is
    // given (CLDR letters), else the locale's short date and time; "" for a
    // null date.
    static QString format(const rt::DatePtr& date, const QString& pattern = QString());
    // "2014-03", or "2014年03月" in the Chinese form; "" for a null date.
    static QString formatMonthDate(const rt::DatePtr& date, bool chinese = false);

    // --- Display texts: the date (with relative day words when asked), the
    // time "09:05:03" after a blank, and the milliseconds after "."; Chinese
    // forms when LocaleUtils::isChinese(). "" for a null date.
    static QString formatDateTime(const rt::DatePtr& date, bool showDate = true, bool showTime = true,
                                  bool showMilliseconds = true, bool relative = false);
    static QString formatDate(const rt::DatePtr& date, bool showTime = false, bool showMilliseconds = false,
                              bool relative = false);
    static QString formatTime(const rt::DatePtr& date, bool showDate = true, bool relative = false);
    static QString formatTimestamp(const rt::DatePtr& date, bool showDate = true, bool relative = false);

    // --- Pieces for a date picker.

    // The run of "d", "M" or "y" that begins at the letter's first place in
    // the pattern (yyyy-MM-dd gives dd, MM, yyyy); null when there is none.
    static QString dayPattern(const QString& pattern = QString());
    static QString monthPattern(const QString& pattern = QString());
    static QString yearPattern(const QString& pattern = QString());
    // The first of the month (1 to 12) in the current year, through the shared
    // formatter, whose pattern becomes the month pattern.
    static QString formatShortMonth(int month, const QString& monthPattern);
    // Zero-padded to two digits for a two-letter pattern.
    static QString formatDay(int day, const QString& dayPattern);
    // The last two digits for a pattern of at most two letters, zero-padded
    // for exactly two (yy: 05; y: 5; yyyy: 2005).
    static QString formatYear(int year, const QString& yearPattern);

    // --- Calendar facts (months 1 to 12).

    static bool isLeapYear(int year);
    // 31 for any month number that is not 2, 4, 6, 9 or 11.
    static int numberDayInMonth(int month, int year);
    // 29 for February only for a leap year above 0; 30 for any month number
    // that is not 1, 2, 3, 5, 7, 8, 10 or 12.
    static int getDays(int month, int year = 0);
    // February has 28 days here, in every year.
    static int getLastDayOfMonth(int month);
    static int getCurrentYear();
    // The current UTC year minus the year; 0 for the year 0 or NaN.
    static int getAgeByYear(double year);

    // --- Comparisons and differences; a null `b` of the elapsed* functions
    // with a default stands for now.

    // Both null, or the same time value.
    static bool equals(const rt::DatePtr& a, const rt::DatePtr& b);
    static bool inSameDay(const rt::DatePtr& a, const rt::DatePtr& b);
    // Whole days from b's local midnight to a's (truncated, so one fewer
    // across the start of daylight-saving time); 0 when both are null, the
    // smallest int when one is.
    static int diffInDays(const rt::DatePtr& a, const rt::DatePtr& b);
    // a - b; with `fieldOnly`, the milliseconds field of that span read as an
    // instant after 1970 UTC.
    static double elapsedMilliseconds(const rt::DatePtr& a, const rt::DatePtr& b = nullptr, bool fieldOnly = false);
    // Floor of the span in seconds (or its UTC seconds field).
    static double elapsedSeconds(const rt::DatePtr& a, const rt::DatePtr& b = nullptr, bool fieldOnly = false);
    static double elapsedMinutes(const rt::DatePtr& a, const rt::DatePtr& b = nullptr, bool fieldOnly = false);
    // Whole calendar years of the span counted from 1 January 1970 UTC.
    static double elapsedYears(const rt::DatePtr& a, const rt::DatePtr& b = nullptr);
    // Whole days from a to b, with b taken at a's time of day (b itself is
    // left alone), counted on the wall clock so that a change to or from
    // daylight-saving time costs no day: positive when b is later.
    static double elapsedDays(const rt::DatePtr& a, const rt::DatePtr& b);
    // Whole weeks from a to b, with b moved within its week to a's weekday.
    static double elapsedWeeks(const rt::DatePtr& a, const rt::DatePtr& b);
    // Calendar months from a to b, days ignored.
    static double elapsedMonths(const rt::DatePtr& a, const rt::DatePtr& b);

    // --- Calendar arithmetic (a first weekday is 0 Sunday to 6 Saturday);
    // null for a null date.

    // Adds the amounts field by field in this order, each carrying over before
    // the next: 31 January plus one month is 3 March (2 March in a leap year).
    static rt::DatePtr addTo(const rt::DatePtr& date, int years = 0, int months = 0, int days = 0, int hours = 0,
                             int minutes = 0, int seconds = 0, int milliseconds = 0);
    static rt::DatePtr startOfDay(const rt::DatePtr& date);
    static rt::DatePtr endOfDay(const rt::DatePtr& date);
    static rt::DatePtr nextDay(const rt::DatePtr& date);
    static rt::DatePtr previousDay(const rt::DatePtr& date);
    // The week's first day on or before the date, at midnight.
    static rt::DatePtr startOfWeek(const rt::DatePtr& date, int firstWeekday);
    // The last millisecond of that week.
    static rt::DatePtr endOfWeek(const rt::DatePtr& date, int firstWeekday);
    static rt::DatePtr startOfMonth(const rt::DatePtr& date);
    static rt::DatePtr endOfMonth(const rt::DatePtr& date);
    // The first cell of the month's calendar page, at midnight.
    static rt::DatePtr startOfCalendarMonth(const rt::DatePtr& date, int firstWeekday);
    // The last millisecond of the page's last cell: 5 rows, or 6 when the
    // month does not fit in 35 cells.
    static rt::DatePtr endOfCalendarMonth(const rt::DatePtr& date, int firstWeekday);
    // 5 or 6 rows, as endOfCalendarMonth counts them.
    static int numberOfWeeksInCalendar(const rt::DatePtr& date, int firstWeekday);
    // 7-day steps back (or forward) until the month changes: days 1-7 are
    // week 1; forward counts the weeks left including this one.
    static int getWeekOfMonth(const rt::DatePtr& date, bool forward = false);
    // Minutes (unbounded, not padded), ":", two-digit seconds: 65 gives 1:05.
    static QString toDurationString(int seconds);
};

} // namespace os::kernel::util
