/*
 * Pins down date parsing, formatting, calendar arithmetic and elapsed-time results to exact
 * values. Each test runs with a fixed time zone and a fixed "now", which the fixtures set up
 * around it, so relative words, ages and default spans have one right answer. Most tests are
 * tables run under three zones; two smaller fixtures hold the cases that depend on one zone,
 * namely a local year that differs from the UTC year and days of 23 or 25 hours. Dates are built
 * from local fields and compared as local text, so a failure shows the wall-clock time.
 */
#include "os/kernel/util/DateUtils.h"

#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/util/LocaleUtils.h"
#include "rt/core/Error.h"
#include "rt/dates/DateFields.h"
#include "rt/loop/TestClock.h"
#include "support/LocalTimeOverride.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using os::kernel::util::DateUtils;
using os::kernel::util::LocaleUtils;

// A local date; month 1 to 12.
rt::DatePtr at(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0, int ms = 0)
{
    // The date fields count months from 0, so at(2014, 3, 5) passes 2 for March.
    return rt::Date::create(rt::DateFields::make(year, month - 1, day, hours, minutes, seconds, ms));
}

// "2014-03-05 09:05:03.007" in local time; "null" for no date.
std::string text(const rt::DatePtr& date)
{
    // A missing date gets a text of its own, so refused input can stand in the same table of
    // expected texts as a parsed date.
    if (!date)
        return "null";
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date->time()))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
        .toStdString();
}

// Fresh kernel state, a pinned zone and locale (en_US), and a pinned "now".
class Dates : public kerneltest::KernelTest {
protected:
    // The zone is a member, so it is in force before SetUp builds the first local date and lasts
    // until after TearDown.
    explicit Dates(const char* zone) : m_zone(zone) {}

    void SetUp() override
    {
        // The base set-up runs before "now" is pinned to 5 March 2014, 12:00; a test needing
        // another day calls setNow again.
        KernelTest::SetUp();
        setNow(at(2014, 3, 5, 12));
    }
    void TearDown() override
    {
        // The clock is released before the base tears down, the reverse of the order in SetUp.
        m_clock.reset();
        KernelTest::TearDown();
    }
    void setNow(const rt::DatePtr& now)
    {
        // The old clock is gone before the next one is created, so two never exist at once.
        m_clock.reset();
        m_clock.emplace(now->time());
    }

private:
    // Declared before the clock, so it is built first and destroyed last.
    testsupport::LocalTimeOverride m_zone;
    std::optional<rt::TestClock> m_clock;
};

// The tables hold under a zone without daylight saving and two with it.
class DateUtilsTest : public Dates, public ::testing::WithParamInterface<const char*> {
protected:
    DateUtilsTest() : Dates(GetParam()) {}
};

// Eight hours ahead of UTC, so the local date and year change before the UTC ones do.
class DateUtilsShanghai : public Dates {
protected:
    DateUtilsShanghai() : Dates("Asia/Shanghai") {}
};

// In 2014 this zone has a 23-hour day on 30 March and a 25-hour day on 26 October.
class DateUtilsDst : public Dates {
protected:
    DateUtilsDst() : Dates("Europe/Berlin") {}
};

TEST_P(DateUtilsTest, ConstructionIsRefused)
{
    try {
        // The constructor must throw; the next line is reached, and reports a failure, only if it
        // does not.
        DateUtils refused;
        ADD_FAILURE() << "constructed";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), "Singleton!");
    }
    EXPECT_EQ(DateUtils::WEEK, 7 * 24 * 3600 * 1000.0);
}

TEST_P(DateUtilsTest, StringToDateReadsASimplePattern)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* expected;
    };
    // The separator need not be the one in the pattern, and a time after a space is ignored, but a
    // letter stuck to the year is refused. Two-digit years split between 69 and 70: 69 gives 2069
    // and 70 gives 1970. Impossible days give no date instead of rolling over, so 02/30/2014 does
    // not become 2 March.
    const Case cases[] = {
        {"12/25/2014", "MM/DD/YYYY", "2014-12-25 00:00:00.000"},
        {"3/5/2014", "MM/DD/YYYY", "2014-03-05 00:00:00.000"},
        {"12-25-2014", "MM/DD/YYYY", "2014-12-25 00:00:00.000"},
        {"12/25/2014 10:30", "MM/DD/YYYY", "2014-12-25 00:00:00.000"},
        {"12/25/14", "MM/DD/YY", "2014-12-25 00:00:00.000"},
        {"12/25/85", "MM/DD/YY", "1985-12-25 00:00:00.000"},
        {"01/01/69", "MM/DD/YY", "2069-01-01 00:00:00.000"},
        {"01/01/70", "MM/DD/YY", "1970-01-01 00:00:00.000"},
        {"25.12.2014", "DD.MM.YYYY", "2014-12-25 00:00:00.000"},
        {"02/30/2014", "MM/DD/YYYY", "null"},
        {"00/10/2014", "MM/DD/YYYY", "null"},
        {"13/01/2014", "MM/DD/YYYY", "null"},
        {"12/00/2014", "MM/DD/YYYY", "null"},
        {"12/25/2014x", "MM/DD/YYYY", "null"},
        {"1225/2014", "MM/DD/YYYY", "null"},
        {"12/2a/2014", "MM/DD/YYYY", "null"},
        {"12/25/20x4", "MM/DD/YYYY", "null"},
        {"12/25", "MM/DD/YYYY", "null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(DateUtils::stringToDate(c.text, c.pattern)), c.expected) << c.text << " " << c.pattern;
    EXPECT_EQ(DateUtils::stringToDate(QString(), "MM/DD/YYYY"), nullptr);
}

TEST_P(DateUtilsTest, DateToStringWritesPairsOfLetters)
{
    const auto date = at(2014, 3, 5, 9, 5);
    EXPECT_EQ(DateUtils::dateToString(date, "DD.MM.YYYY"), "05.03.2014");
    EXPECT_EQ(DateUtils::dateToString(date, "MM/DD/YY"), "03/05/14");
    // Neighbouring fields need no separator between them.
    EXPECT_EQ(DateUtils::dateToString(date, "YYYYMMDD"), "20140305");
    EXPECT_EQ(DateUtils::dateToString(at(2005, 12, 25), "YY-MM-DD"), "05-12-25");
    // A missing date or pattern gives an empty text, not an error.
    EXPECT_EQ(DateUtils::dateToString(nullptr, "MM/DD/YYYY"), "");
    EXPECT_EQ(DateUtils::dateToString(date, QString()), "");
}

TEST_P(DateUtilsTest, ParseDateReadsDashedYearFirstDates)
{
    EXPECT_EQ(text(DateUtils::parseDate("2014-03-05")), "2014-03-05 00:00:00.000");
    // Month and day may have a single digit, and a time after the space is read here, unlike in
    // stringToDate.
    EXPECT_EQ(text(DateUtils::parseDate("2014-3-5 09:05:03")), "2014-03-05 09:05:03.000");
    EXPECT_EQ(text(DateUtils::parseDate("2014/03/05")), "2014-03-05 00:00:00.000");
    EXPECT_EQ(DateUtils::parseDate("2014-02-30"), nullptr);
    EXPECT_EQ(DateUtils::parseDate("March the fifth"), nullptr);
    EXPECT_EQ(DateUtils::parseDate(QString()), nullptr);
    EXPECT_EQ(text(DateUtils::parseDateString("2014-03-05")), "2014-03-05 00:00:00.000");
    // The year must come first; a day-first text is refused, not reordered.
    EXPECT_EQ(DateUtils::parseDateString("05.03.2014"), nullptr);
}

TEST_P(DateUtilsTest, TimeTexts)
{
    // Seconds are written only when they are not zero: 9:05:00 gives "09:05" and 9:05:07 gives
    // "09:05:07".
    EXPECT_EQ(DateUtils::timeToString(at(2014, 3, 5, 9, 5)), "09:05");
    EXPECT_EQ(DateUtils::timeToString(at(2014, 3, 5, 9, 5, 7)), "09:05:07");
    // The result is checked with isNull because comparing with "" would not tell a null string
    // from an empty one.
    EXPECT_TRUE(DateUtils::timeToString(nullptr).isNull());

    struct Case {
        const char* text;
        const char* expected; // the date after the call; "unchanged" when the answer is false
    };
    // A missing part counts as 0, so "12:" is 12:00 and ":30" is 00:30. The old 10 seconds are
    // cleared while the 250 milliseconds stay. A seconds value of 60 is let through and rolls into
    // the next minute, 12:31:00, but 61 seconds, 60 minutes or 24 hours are refused, and so is a
    // text without a colon.
    const Case cases[] = {
        {"12:", "2014-03-05 12:00:00.250"},
        {"9:5", "2014-03-05 09:05:00.250"},
        {":30", "2014-03-05 00:30:00.250"},
        {"23:59:59", "2014-03-05 23:59:59.250"},
        {"12:30:60", "2014-03-05 12:31:00.250"},
        {"24:00", "unchanged"},
        {"12:60", "unchanged"},
        {"12:30:61", "unchanged"},
        {"-1:30", "unchanged"},
        {"ab:10", "unchanged"},
        {"1230", "unchanged"},
    };
    for (const Case& c : cases) {
        // stringToTime writes into the date it is given, so each row starts from a fresh one. A
        // refused text must leave that date exactly as it was.
        const auto date = at(2014, 3, 5, 7, 45, 10, 250);
        const bool unchanged = std::string(c.expected) == "unchanged";
        EXPECT_EQ(DateUtils::stringToTime(c.text, date), !unchanged) << c.text;
        EXPECT_EQ(text(date), unchanged ? "2014-03-05 07:45:10.250" : c.expected) << c.text;
    }
    const auto date = at(2014, 3, 5, 7, 45, 10, 250);
    // No text is accepted and means midnight, again keeping the milliseconds.
    EXPECT_TRUE(DateUtils::stringToTime(QString(), date));
    EXPECT_EQ(text(date), "2014-03-05 00:00:00.250");
    // Without a date to write to, the answer still tells whether the text is valid.
    EXPECT_TRUE(DateUtils::stringToTime("10:00", nullptr));
    EXPECT_FALSE(DateUtils::stringToTime("25:00", nullptr));
}

TEST_P(DateUtilsTest, DisplayTextsWithRelativeDayWords)
{
    struct Case {
        rt::DatePtr date;
        bool relative;
        QString english;
        QString chinese;
    };
    // Now is 5 March 2014, 12:00.
    const Case cases[] = {
        {at(2014, 3, 5, 23, 59), true, "Today", QStringLiteral("今天")},
        {at(2014, 3, 6), true, "Tomorrow", QStringLiteral("明天")},
        {at(2014, 3, 7, 8), true, "3-7", QStringLiteral("后天")},
        {at(2014, 3, 8), true, "3-8", QStringLiteral("3月8日")},
        {at(2014, 3, 4, 1), true, "Yesterday", QStringLiteral("昨天")},
        {at(2014, 3, 3), true, "3-3", QStringLiteral("前天")},
        {at(2013, 6, 1), true, "2013-6-1", QStringLiteral("2013年6月1日")},
        {at(2014, 3, 5), false, "2014-3-5", QStringLiteral("2014年3月5日")},
        {at(2014, 12, 25), false, "2014-12-25", QStringLiteral("2014年12月25日")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateUtils::formatDate(c.date, false, false, c.relative), c.english) << text(c.date);
    // The same rows run again after the switch, which shows that the language is looked up on each
    // call.
    LocaleUtils::setLanguage("zh_CN");
    for (const Case& c : cases)
        EXPECT_EQ(DateUtils::formatDate(c.date, false, false, c.relative), c.chinese) << text(c.date);
}

TEST_P(DateUtilsTest, ADayWordWinsOverTheYear)
{
    // On 1 January the day before lies in another year, yet it is still "Yesterday"; two days back
    // has no English word, so the full date with its year appears.
    setNow(at(2014, 1, 1, 8));
    EXPECT_EQ(DateUtils::formatDate(at(2013, 12, 31, 22), false, false, true), "Yesterday");
    EXPECT_EQ(DateUtils::formatDate(at(2013, 12, 30), false, false, true), "2013-12-30");
}

TEST_P(DateUtilsTest, DisplayTextsWithTimeAndMilliseconds)
{
    const auto date = at(2014, 3, 5, 9, 5, 3, 7);
    // Milliseconds are padded to three digits, 7 to "007", while month and day stay unpadded.
    EXPECT_EQ(DateUtils::formatTimestamp(date), "2014-3-5 09:05:03.007");
    EXPECT_EQ(DateUtils::formatDateTime(date), "2014-3-5 09:05:03.007");
    EXPECT_EQ(DateUtils::formatTimestamp(at(2014, 3, 5, 9, 5, 3, 250)), "2014-3-5 09:05:03.250");
    EXPECT_EQ(DateUtils::formatTime(date), "2014-3-5 09:05:03");
    // The space that separates date and time stays in front when the date is left out.
    EXPECT_EQ(DateUtils::formatTime(date, false), " 09:05:03");
    EXPECT_EQ(DateUtils::formatTime(date, true, true), "Today 09:05:03");
    EXPECT_EQ(DateUtils::formatDate(date), "2014-3-5");
    EXPECT_EQ(DateUtils::formatDate(date, true), "2014-3-5 09:05:03");
    // With date, time and milliseconds all switched off, nothing is left to write.
    EXPECT_EQ(DateUtils::formatDateTime(date, false, false, false), "");
    EXPECT_EQ(DateUtils::formatDateTime(nullptr), "");
}

TEST_P(DateUtilsTest, LocaleAwareAndMonthTexts)
{
    const auto date = at(2014, 3, 5, 9, 5);
    EXPECT_EQ(DateUtils::format(date, "yyyy-MM-dd HH:mm"), "2014-03-05 09:05");
    EXPECT_EQ(DateUtils::format(date, "EEE d MMM"), "Wed 5 Mar");
    // Without a pattern the default of the pinned en_US locale applies, "M/d/yy h:mm a".
    EXPECT_EQ(DateUtils::format(date), "3/5/14 9:05 AM");
    EXPECT_EQ(DateUtils::format(nullptr, "yyyy"), "");
    EXPECT_EQ(DateUtils::formatMonthDate(date), "2014-03");
    // The flag alone selects the Chinese form; the language is still English here.
    EXPECT_EQ(DateUtils::formatMonthDate(date, true), QStringLiteral("2014年03月"));
    EXPECT_EQ(DateUtils::formatMonthDate(nullptr), "");
}

TEST_P(DateUtilsTest, PiecesForADatePicker)
{
    struct Case {
        QString pattern, day, month, year;
    };
    // Each function returns the run of its own letter exactly as long as it stands in the pattern.
    // Case matters: the "mm" in "HH:mm" is minutes and must not be taken for a month.
    const Case cases[] = {
        {"yyyy-MM-dd", "dd", "MM", "yyyy"},
        {"d. MMMM y", "d", "MMMM", "y"},
        {"M/d/yy h:mm a", "d", "M", "yy"},
        {"HH:mm", QString(), QString(), QString()},
        {QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtils::dayPattern(c.pattern), c.day) << c.pattern.toStdString();
        // Qt treats a null and an empty string as equal, so the comparison above cannot show that
        // a missing piece is null; this check does.
        EXPECT_EQ(DateUtils::dayPattern(c.pattern).isNull(), c.day.isNull());
        EXPECT_EQ(DateUtils::monthPattern(c.pattern), c.month) << c.pattern.toStdString();
        EXPECT_EQ(DateUtils::yearPattern(c.pattern), c.year) << c.pattern.toStdString();
        EXPECT_EQ(DateUtils::yearPattern(c.pattern).isNull(), c.year.isNull());
    }

    EXPECT_EQ(DateUtils::formatDay(5, "dd"), "05");
    EXPECT_EQ(DateUtils::formatDay(5, "d"), "5");
    EXPECT_EQ(DateUtils::formatDay(15, "dd"), "15");
    // Without a pattern the number is written plainly, with no padding.
    EXPECT_EQ(DateUtils::formatDay(5, QString()), "5");
    EXPECT_EQ(DateUtils::formatYear(2005, "yy"), "05");
    EXPECT_EQ(DateUtils::formatYear(2015, "yy"), "15");
    // A single "y" gives the year within its century without a leading zero, so 2005 becomes "5"
    // where "yy" gives "05".
    EXPECT_EQ(DateUtils::formatYear(2005, "y"), "5");
    EXPECT_EQ(DateUtils::formatYear(2005, "yyyy"), "2005");
    EXPECT_EQ(DateUtils::formatYear(2005, QString()), "2005");
}

TEST_P(DateUtilsTest, FormatShortMonthLeavesItsPatternOnTheSharedFormatter)
{
    // Read before the formatter is touched, so the last line can compare against it.
    const QString original = DateUtils::defaultDateTimePattern();
    EXPECT_EQ(original, "M/d/yy h:mm a");
    setNow(at(2014, 1, 31, 12)); // the day goes to 1 first: February does not overflow
    // If the day stayed at 31, month 2 would roll over to 3 March and print "03".
    EXPECT_EQ(DateUtils::formatShortMonth(2, "MM"), "02");
    EXPECT_EQ(DateUtils::formatShortMonth(3, "MMM"), "Mar");
    EXPECT_EQ(DateUtils::formatShortMonth(12, "MMMM yyyy"), "December 2014");
    // The pattern of the last call stays on the shared formatter, so code that uses this formatter
    // afterwards must set its own. The default pattern is unaffected by that.
    EXPECT_EQ(DateUtils::dateTimeFormatter()->getDateTimePattern(), "MMMM yyyy");
    EXPECT_EQ(DateUtils::defaultDateTimePattern(), original);
}

TEST_P(DateUtilsTest, CalendarFacts)
{
    // Centuries are leap years only when divisible by 400, hence 2000 but not 1900 or 2100.
    const std::pair<int, bool> leap[] = {{2000, true}, {1900, false}, {2012, true}, {2014, false}, {2100, false}};
    for (const auto& [year, expected] : leap)
        EXPECT_EQ(DateUtils::isLeapYear(year), expected) << year;

    struct Case {
        int month, year, numberDayInMonth, getDays;
    };
    // The two functions agree for ordinary months and differ at the edges. For year 0,
    // numberDayInMonth sees a leap year and gives 29, while getDays gives 28. For months outside 1
    // to 12 the first answers 31 and the second 30.
    const Case cases[] = {
        {2, 2000, 29, 29}, {2, 1900, 28, 28},  {2, 2014, 28, 28},  {2, 0, 29, 28},    {4, 2014, 30, 30},
        {1, 2014, 31, 31}, {12, 2014, 31, 31}, {13, 2014, 31, 30}, {0, 2014, 31, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtils::numberDayInMonth(c.month, c.year), c.numberDayInMonth) << c.month << "/" << c.year;
        EXPECT_EQ(DateUtils::getDays(c.month, c.year), c.getDays) << c.month << "/" << c.year;
    }
    // With no year given, February has 28 days.
    EXPECT_EQ(DateUtils::getDays(2), 28);
    EXPECT_EQ(DateUtils::getLastDayOfMonth(2), 28);
    EXPECT_EQ(DateUtils::getLastDayOfMonth(7), 31);
    EXPECT_EQ(DateUtils::getLastDayOfMonth(9), 30);

    EXPECT_EQ(DateUtils::getCurrentYear(), 2014);
    // The age is the difference of years alone, 2014 - 1990 = 24. A year of 0 or NaN gives 0, not
    // an age of 2014.
    EXPECT_EQ(DateUtils::getAgeByYear(1990), 24);
    EXPECT_EQ(DateUtils::getAgeByYear(0), 0);
    EXPECT_EQ(DateUtils::getAgeByYear(std::nan("")), 0);
}

TEST_P(DateUtilsTest, ComparisonsAndDayDifferences)
{
    // Equality goes down to the millisecond. Two missing dates are equal, but they are not in the
    // same day.
    EXPECT_TRUE(DateUtils::equals(at(2014, 3, 5, 9), at(2014, 3, 5, 9)));
    EXPECT_FALSE(DateUtils::equals(at(2014, 3, 5, 9), at(2014, 3, 5, 9, 0, 0, 1)));
    EXPECT_FALSE(DateUtils::equals(at(2014, 3, 5), nullptr));
    EXPECT_TRUE(DateUtils::equals(nullptr, nullptr));
    EXPECT_TRUE(DateUtils::inSameDay(at(2014, 3, 5), at(2014, 3, 5, 23, 59, 59, 999)));
    EXPECT_FALSE(DateUtils::inSameDay(at(2014, 3, 5), at(2014, 3, 6)));
    EXPECT_FALSE(DateUtils::inSameDay(at(2014, 3, 5), at(2013, 3, 5)));
    EXPECT_FALSE(DateUtils::inSameDay(nullptr, nullptr));

    // The time of day is dropped first: 23:00 to 01:00 is only two hours, yet one day. The sign is
    // that of the first date minus the second.
    EXPECT_EQ(DateUtils::diffInDays(at(2014, 3, 6, 1), at(2014, 3, 5, 23)), 1);
    EXPECT_EQ(DateUtils::diffInDays(at(2014, 3, 5, 23), at(2014, 3, 6, 1)), -1);
    EXPECT_EQ(DateUtils::diffInDays(at(2015, 3, 5), at(2014, 3, 5)), 365);
    EXPECT_EQ(DateUtils::diffInDays(at(2014, 6, 1), at(2014, 6, 1, 23)), 0);
    EXPECT_EQ(DateUtils::diffInDays(nullptr, nullptr), 0);
    // The smallest int marks a comparison with one missing date, so callers must check for it
    // before doing arithmetic; two missing dates give 0.
    EXPECT_EQ(DateUtils::diffInDays(at(2014, 3, 5), nullptr), std::numeric_limits<int>::min());
    EXPECT_EQ(DateUtils::diffInDays(nullptr, at(2014, 3, 5)), std::numeric_limits<int>::min());
}

TEST_P(DateUtilsTest, ElapsedTimes)
{
    const auto base = at(2014, 3, 5, 12);
    const auto later = [&](double ms) { return rt::Date::create(base->time() + ms); };
    EXPECT_EQ(DateUtils::elapsedMilliseconds(later(61234), base), 61234);
    // The flag leaves only what does not fill the next larger unit: 61234 ms is 61 seconds and 234
    // ms, and those 61 seconds are one minute and 1 second.
    EXPECT_EQ(DateUtils::elapsedMilliseconds(later(61234), base, true), 234);
    EXPECT_EQ(DateUtils::elapsedSeconds(later(61234), base), 61);
    EXPECT_EQ(DateUtils::elapsedSeconds(later(61234), base, true), 1);
    // Spans round down, not towards zero: -1.5 seconds becomes -2.
    EXPECT_EQ(DateUtils::elapsedSeconds(later(-1500), base), -2);
    // 3725000 ms is 62 minutes and 5 seconds; with the flag, the full hour is taken off and 2
    // remain.
    EXPECT_EQ(DateUtils::elapsedMinutes(later(3725000), base), 62);
    EXPECT_EQ(DateUtils::elapsedMinutes(later(3725000), base, true), 2);
    // Without b the span runs to now (which is `base`).
    EXPECT_EQ(DateUtils::elapsedMilliseconds(later(500)), 500);
    EXPECT_EQ(DateUtils::elapsedYears(base, at(1990, 1, 1)), 24);
    // By 5 March the year that began on 1 June is not complete, so 24 drops to 23.
    EXPECT_EQ(DateUtils::elapsedYears(base, at(1990, 6, 1)), 23);
    // The span from now back to 1990 is a little over 24 years and negative, so rounding down
    // gives -25.
    EXPECT_EQ(DateUtils::elapsedYears(at(1990, 1, 1)), -25);
    EXPECT_TRUE(std::isnan(DateUtils::elapsedMilliseconds(nullptr, base)));

    // Only the month numbers count, not the days: 31 January to 1 March is 29 days but two months.
    // The sign is the reverse of the functions above, positive when the second date is later.
    EXPECT_EQ(DateUtils::elapsedMonths(at(2014, 1, 31), at(2014, 3, 1)), 2);
    EXPECT_EQ(DateUtils::elapsedMonths(at(2013, 11, 15), at(2014, 2, 1)), 3);
    EXPECT_EQ(DateUtils::elapsedMonths(at(2014, 2, 1), at(2013, 11, 15)), -3);
}

TEST_P(DateUtilsTest, ElapsedDaysAndWeeksCountFromATimeOfDay)
{
    const auto a = at(2014, 3, 5, 10); // a Wednesday
    const auto b = at(2014, 3, 8, 8);
    // The second date is first moved to the time of day of the first. From 5 March 10:00 to 8
    // March 08:00 is only 70 hours, but 8 March 10:00 is exactly three days away.
    EXPECT_EQ(DateUtils::elapsedDays(a, b), 3);
    EXPECT_EQ(text(b), "2014-03-08 08:00:00.000"); // b keeps its own time
    // Moved to 10:00, the evening of 4 March lies a full day back, though it was only 11 hours
    // away.
    EXPECT_EQ(DateUtils::elapsedDays(a, at(2014, 3, 4, 23)), -1);
    EXPECT_EQ(DateUtils::elapsedDays(a, at(2014, 3, 5, 23)), 0);
    EXPECT_TRUE(std::isnan(DateUtils::elapsedDays(a, nullptr)));

    // The second date is moved to the weekday of the first within its own week, and then whole
    // weeks are counted: 5 to 19 March is 14 days, so 2.
    EXPECT_EQ(DateUtils::elapsedWeeks(a, at(2014, 3, 17)), 2); // Monday -> Wednesday 19th
    EXPECT_EQ(DateUtils::elapsedWeeks(a, at(2014, 3, 15)), 1); // Saturday -> Wednesday 12th
    EXPECT_EQ(DateUtils::elapsedWeeks(a, at(2014, 3, 8)), 0);
    // Monday 24 February moves to Wednesday the 26th, seven days before the 5th.
    EXPECT_EQ(DateUtils::elapsedWeeks(a, at(2014, 2, 24)), -1);
}

TEST_P(DateUtilsTest, AddToAddsFieldByFieldInOrder)
{
    struct Case {
        rt::DatePtr date;
        int years, months, days, hours, minutes, seconds, ms;
        const char* expected;
    };
    // A day that the target month lacks rolls over: 31 January plus a month is "31 February",
    // which is 3 March, or 2 March in a leap year. Each field is settled before the next: 29
    // February 2012 plus a year is 1 March 2013, and the month then gives 1 April. Adding both at
    // once would give 29 March.
    const Case cases[] = {
        {at(2014, 1, 31), 0, 1, 0, 0, 0, 0, 0, "2014-03-03 00:00:00.000"},
        {at(2012, 1, 31), 0, 1, 0, 0, 0, 0, 0, "2012-03-02 00:00:00.000"},
        {at(2012, 2, 29), 1, 0, 0, 0, 0, 0, 0, "2013-03-01 00:00:00.000"},
        {at(2012, 2, 29), 1, 1, 0, 0, 0, 0, 0, "2013-04-01 00:00:00.000"},
        {at(2014, 3, 5, 10), 0, 0, 30, 0, 0, 0, 0, "2014-04-04 10:00:00.000"},
        {at(2014, 3, 5, 10), 0, -3, 0, 0, 0, 0, 0, "2013-12-05 10:00:00.000"},
        {at(2014, 3, 5, 10), 0, 0, 0, 25, 0, 0, 0, "2014-03-06 11:00:00.000"},
        {at(2014, 3, 5), 0, 0, 0, 0, 0, 0, -1, "2014-03-04 23:59:59.999"},
        {at(2014, 3, 5), 0, 0, 0, 0, 90, 30, 0, "2014-03-05 01:30:30.000"},
    };
    for (const Case& c : cases) {
        const auto before = c.date->time();
        EXPECT_EQ(text(DateUtils::addTo(c.date, c.years, c.months, c.days, c.hours, c.minutes, c.seconds, c.ms)),
                  c.expected)
            << text(c.date);
        // The result is a new date; the one passed in must keep its time.
        EXPECT_EQ(c.date->time(), before);
    }
    EXPECT_EQ(DateUtils::addTo(nullptr, 1), nullptr);
}

TEST_P(DateUtilsTest, DayWeekAndMonthBounds)
{
    const auto date = at(2014, 3, 9, 15, 30); // a Sunday
    EXPECT_EQ(text(DateUtils::startOfDay(date)), "2014-03-09 00:00:00.000");
    EXPECT_EQ(text(DateUtils::endOfDay(date)), "2014-03-09 23:59:59.999");
    EXPECT_EQ(text(DateUtils::nextDay(date)), "2014-03-10 15:30:00.000");
    EXPECT_EQ(text(DateUtils::previousDay(at(2014, 3, 1, 15, 30))), "2014-02-28 15:30:00.000");
    // Weekdays count from 0 for Sunday. In a week starting on Monday this Sunday is the last day,
    // so the start lies six days back; in one starting on Sunday it is the first day.
    EXPECT_EQ(text(DateUtils::startOfWeek(date, 1)), "2014-03-03 00:00:00.000");
    EXPECT_EQ(text(DateUtils::endOfWeek(date, 1)), "2014-03-09 23:59:59.999");
    EXPECT_EQ(text(DateUtils::startOfWeek(date, 0)), "2014-03-09 00:00:00.000");
    EXPECT_EQ(text(DateUtils::startOfWeek(date, 6)), "2014-03-08 00:00:00.000");
    EXPECT_EQ(text(DateUtils::endOfWeek(date, 0)), "2014-03-15 23:59:59.999");

    setNow(at(2014, 3, 31, 12)); // bounds do not depend on today
    EXPECT_EQ(text(DateUtils::startOfMonth(at(2014, 2, 14, 8))), "2014-02-01 00:00:00.000");
    EXPECT_EQ(text(DateUtils::endOfMonth(at(2014, 2, 14, 8))), "2014-02-28 23:59:59.999");
    EXPECT_EQ(text(DateUtils::endOfMonth(at(2012, 2, 1))), "2012-02-29 23:59:59.999");
    // The last millisecond of a month is its own end and must not slip into the next month.
    EXPECT_EQ(text(DateUtils::endOfMonth(at(2014, 12, 31, 23, 59, 59, 999))), "2014-12-31 23:59:59.999");
    EXPECT_EQ(DateUtils::startOfDay(nullptr), nullptr);
    EXPECT_EQ(DateUtils::endOfCalendarMonth(nullptr, 0), nullptr);
}

TEST_P(DateUtilsTest, CalendarPagesAgreeForEveryFirstWeekday)
{
    for (int year : {2014, 2015, 2016}) {
        for (int month = 1; month <= 12; ++month) {
            for (int first = 0; first < 7; ++first) {
                // The 15th exists in every month, so changing the month cannot roll the date over.
                const auto date = at(year, month, 15, 10);
                const auto start = DateUtils::startOfCalendarMonth(date, first);
                const auto end = DateUtils::endOfCalendarMonth(date, first);
                const int rows = DateUtils::numberOfWeeksInCalendar(date, first);
                const auto firstOfMonth = DateUtils::startOfMonth(date);
                // Names the year, month and first weekday in a failure message, which the loops
                // would otherwise hide.
                SCOPED_TRACE(testing::Message() << year << "-" << month << " from " << first);
                // The "day" field is the weekday, so the page must begin on the requested one.
                EXPECT_EQ(rt::DateFields::of(start->time()).day, first);
                EXPECT_LE(start->time(), firstOfMonth->time());
                EXPECT_LT(DateUtils::diffInDays(firstOfMonth, start), 7);
                // A page never has four rows. February 2015 from Sunday would fit into exactly 28
                // cells and still gets five rows.
                EXPECT_TRUE(rows == 5 || rows == 6);
                // The end and the row count must describe the same page: start plus rows * 7 days,
                // less one millisecond.
                EXPECT_EQ(text(end), text(DateUtils::addTo(start, 0, 0, rows * 7, 0, 0, 0, -1)));
                EXPECT_GE(end->time(), DateUtils::endOfMonth(date)->time());
                // A sixth row only when the month needs it.
                if (rows == 6)
                    EXPECT_LT(DateUtils::addTo(end, 0, 0, -7)->time(), DateUtils::endOfMonth(date)->time());
            }
        }
    }
    // February 2015 from Monday: 26 January to Sunday 1 March.
    const auto february = at(2015, 2, 10);
    // 1 February 2015 is a Sunday, so a Monday page needs six days of January first; 6 + 28 = 34
    // cells fit into five rows.
    EXPECT_EQ(text(DateUtils::startOfCalendarMonth(february, 1)), "2015-01-26 00:00:00.000");
    EXPECT_EQ(text(DateUtils::endOfCalendarMonth(february, 1)), "2015-03-01 23:59:59.999");
    EXPECT_EQ(DateUtils::numberOfWeeksInCalendar(february, 1), 5);
    // 1 March 2014 is a Saturday: five leading days and 31 make 36 cells, one more than five rows
    // hold.
    EXPECT_EQ(DateUtils::numberOfWeeksInCalendar(at(2014, 3, 1), 1), 6);
}

TEST_P(DateUtilsTest, WeekOfMonthAndDurations)
{
    // Weeks here are blocks of seven days from the 1st, whatever the weekday: 7 is still in the
    // first and 8 starts the second.
    const std::pair<int, int> backward[] = {{1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}, {29, 5}, {31, 5}};
    for (const auto& [day, week] : backward)
        EXPECT_EQ(DateUtils::getWeekOfMonth(at(2014, 3, day)), week) << day;
    // With the flag the blocks are counted from the end of the month, so 25 to 31 March is block 1
    // and the 24th begins block 2.
    const std::pair<int, int> forward[] = {{1, 5}, {3, 5}, {4, 4}, {24, 2}, {25, 1}, {31, 1}};
    for (const auto& [day, weeks] : forward)
        EXPECT_EQ(DateUtils::getWeekOfMonth(at(2014, 3, day), true), weeks) << day;

    // Minutes are not carried into hours, so 3600 seconds is "60:00"; only the seconds are padded.
    const std::pair<int, const char*> durations[] = {{65, "1:05"}, {3600, "60:00"}, {0, "0:00"}, {59, "0:59"}};
    for (const auto& [seconds, expected] : durations)
        EXPECT_EQ(DateUtils::toDurationString(seconds), expected) << seconds;
}

INSTANTIATE_TEST_SUITE_P(Zones, DateUtilsTest, ::testing::Values("Asia/Shanghai", "Europe/Berlin", "America/New_York"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // slash in a zone name has to be replaced.
                             QString name = QString::fromLatin1(info.param);
                             return name.replace(QLatin1Char('/'), QLatin1Char('_')).toStdString();
                         });

TEST_F(DateUtilsShanghai, TheCurrentYearIsLocalAndAgesCountInUtc)
{
    // 20:00 UTC on New Year's Eve is already 2015 here.
    setNow(rt::Date::create(QDateTime(QDate(2014, 12, 31), QTime(20, 0), Qt::UTC).toMSecsSinceEpoch()));
    // With eight hours added, the local time is 04:00 on 1 January 2015.
    EXPECT_EQ(DateUtils::getCurrentYear(), 2015);
    // Counting from the local year would give 25; the UTC year is still 2014, so the age is 24.
    EXPECT_EQ(DateUtils::getAgeByYear(1990), 24);
    EXPECT_EQ(DateUtils::formatDate(at(2015, 1, 2), false, false, true), "Tomorrow");
}

TEST_F(DateUtilsDst, DiffInDaysAcrossTheStartOfDaylightSavingCountsOneFewer)
{
    // Clocks went forward on 30 March 2014: the midnights are 47 hours apart.
    EXPECT_EQ(DateUtils::diffInDays(at(2014, 3, 31), at(2014, 3, 29)), 1);
    // 47 hours are 1.96 days, and the fraction is cut towards zero in both directions; rounding
    // down would give -2 here.
    EXPECT_EQ(DateUtils::diffInDays(at(2014, 3, 29), at(2014, 3, 31)), -1);
    // ...and the end of it, 49 hours: two.
    EXPECT_EQ(DateUtils::diffInDays(at(2014, 10, 27), at(2014, 10, 25)), 2);
}

TEST_F(DateUtilsDst, DayWordsCountCalendarDaysAcrossAChange)
{
    // Clocks went forward on 30 March 2014: its midnights are 23 hours apart.
    const struct {
        rt::DatePtr now;
        rt::DatePtr date;
        const char* english;
        QString chinese;
    } cases[] = {
        {at(2014, 3, 31, 8), at(2014, 3, 30, 10), "Yesterday", QStringLiteral("昨天")},
        {at(2014, 3, 31, 8), at(2014, 3, 29, 10), "3-29", QStringLiteral("前天")},
        {at(2014, 3, 29, 12), at(2014, 3, 31, 1), "3-31", QStringLiteral("后天")},
        {at(2014, 10, 27, 8), at(2014, 10, 26, 23), "Yesterday", QStringLiteral("昨天")},
        {at(2014, 10, 26, 1), at(2014, 10, 26, 23, 59), "Today", QStringLiteral("今天")},
    };
    // Counting blocks of 24 hours would go wrong in the first row: the midnights of 30 and 31
    // March are 23 hours apart, which makes 0 full days and so "Today".
    for (const auto& c : cases) {
        setNow(c.now);
        // The previous row left the language on Chinese, so it is set back before the English
        // checks.
        LocaleUtils::setLanguageToEnglishUs();
        EXPECT_EQ(DateUtils::formatDate(c.date, false, false, true), c.english) << text(c.now) << " " << text(c.date);
        // With the time switched off, formatDateTime must choose the same word as formatDate.
        EXPECT_EQ(DateUtils::formatDateTime(c.date, true, false, false, true), c.english) << text(c.date);
        LocaleUtils::setLanguage("zh_CN");
        EXPECT_EQ(DateUtils::formatDate(c.date, false, false, true), c.chinese) << text(c.now) << " " << text(c.date);
    }
}

TEST_F(DateUtilsDst, ElapsedDaysCountWholeDaysAcrossAChange)
{
    // 29 March 10:00 to 31 March 10:00 is 47 hours, and two days.
    EXPECT_EQ(DateUtils::elapsedDays(at(2014, 3, 29, 10), at(2014, 3, 31, 8)), 2);
    // Backwards the span is -47 hours and must still count as two days, not one.
    EXPECT_EQ(DateUtils::elapsedDays(at(2014, 3, 31, 10), at(2014, 3, 29, 8)), -2);
    EXPECT_EQ(DateUtils::elapsedDays(at(2014, 10, 25, 10), at(2014, 10, 27)), 2);
    // These seven days last only 167 hours, an hour short of a full week, and still count as one.
    EXPECT_EQ(DateUtils::elapsedWeeks(at(2014, 3, 26), at(2014, 4, 2)), 1);
}

TEST_F(DateUtilsDst, BoundsStayOnTheWallClockAcrossAChange)
{
    // The week starts on Monday 24 March. Adding 7 * 24 hours less a millisecond would overshoot
    // to 00:59:59.999 on the 31st, because the Sunday is an hour short.
    EXPECT_EQ(text(DateUtils::endOfWeek(at(2014, 3, 27), 1)), "2014-03-30 23:59:59.999");
    // Noon stays noon, though only 23 hours pass.
    EXPECT_EQ(text(DateUtils::nextDay(at(2014, 3, 29, 12))), "2014-03-30 12:00:00.000");
    // 02:30 does not exist on this day, as the clock jumps from 02:00 to 03:00; the result lands
    // on 03:30.
    EXPECT_EQ(text(DateUtils::addTo(at(2014, 3, 30), 0, 0, 0, 2, 30)), "2014-03-30 03:30:00.000");
    // March 2016 from Thursday needs 36 cells: the page keeps its sixth row
    // although its midnights lie an hour short of whole days apart.
    const auto march = at(2016, 3, 10);
    // 1 March 2016 is a Tuesday, so a page from Thursday begins with five days of February. Those
    // and the 31 of March make the 36 cells, and six full rows end on 6 April.
    EXPECT_EQ(text(DateUtils::startOfCalendarMonth(march, 4)), "2016-02-25 00:00:00.000");
    EXPECT_EQ(DateUtils::numberOfWeeksInCalendar(march, 4), 6);
    EXPECT_EQ(text(DateUtils::endOfCalendarMonth(march, 4)), "2016-04-06 23:59:59.999");
}

} // namespace
