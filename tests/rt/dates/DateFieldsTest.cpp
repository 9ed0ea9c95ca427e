/*
 * Checks the conversion between calendar fields and a time in milliseconds since 1970, in both
 * directions. The parameterised tests repeat in three time zones, and a fixture member sets the
 * local zone before the test body runs. A separate test stays in one zone, because its dates are
 * tied to that zone's clock change. Months count from 0 and days of the month from 1.
 */
#include "rt/dates/DateFields.h"

#include "support/LocalTimeOverride.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rt::DateFields;

// "2014-03-05 09:05:03.007" in local time.
QString localText(double time)
{
    // Reads the time back through Qt and not through DateFields::of, so an error that toTime and
    // of had in common could not cancel out.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

class DateFieldsTest : public ::testing::TestWithParam<const char*> {
protected:
    testsupport::LocalTimeOverride zone{GetParam()};
};

TEST_P(DateFieldsTest, FieldsOutOfRangeCarryIntoTheLargerOnes)
{
    struct Case {
        int year, month, date, hours, minutes, seconds, ms;
        const char* expected;
    };
    // January has 31 days, so its day 32 is 1 February. Month 12 is January of the next year, and
    // day 0 is the last day of the month before. Adding 365 days to 5 March 2014 gives the same
    // date in 2015, as no 29 February lies between.
    const Case cases[] = {
        {2014, 0, 32, 0, 0, 0, 0, "2014-02-01 00:00:00.000"},
        {2014, 1, 29, 0, 0, 0, 0, "2014-03-01 00:00:00.000"},
        {2014, 12, 1, 0, 0, 0, 0, "2015-01-01 00:00:00.000"},
        {2014, -1, 1, 0, 0, 0, 0, "2013-12-01 00:00:00.000"},
        {2014, 2, 0, 0, 0, 0, 0, "2014-02-28 00:00:00.000"},
        {2014, 2, 5, 0, 0, 0, -1, "2014-03-04 23:59:59.999"},
        {2014, 2, 5, 25, 0, 0, 0, "2014-03-06 01:00:00.000"},
        {2014, 2, 5, 0, 0, 3600, 0, "2014-03-05 01:00:00.000"},
        {2014, 2, 5 + 365, 0, 0, 0, 0, "2015-03-05 00:00:00.000"},
    };
    for (const Case& c : cases) {
        DateFields f;
        f.year = c.year;
        f.month = c.month;
        f.date = c.date;
        f.hours = c.hours;
        f.minutes = c.minutes;
        f.seconds = c.seconds;
        f.milliseconds = c.ms;
        EXPECT_EQ(localText(f.toTime()), c.expected) << c.year << "/" << c.month << "/" << c.date;
    }
}

TEST_P(DateFieldsTest, ReadsBackWhatItWrites)
{
    const double time = DateFields::make(2014, 2, 5, 9, 5, 3, 7);
    const DateFields f = DateFields::of(time);
    EXPECT_EQ(f.year, 2014);
    EXPECT_EQ(f.month, 2);
    EXPECT_EQ(f.date, 5);
    EXPECT_EQ(f.day, 3); // a Wednesday
    EXPECT_EQ(f.hours, 9);
    EXPECT_EQ(f.minutes, 5);
    EXPECT_EQ(f.seconds, 3);
    EXPECT_EQ(f.milliseconds, 7);
    EXPECT_EQ(f.toTime(), time);

    // UTC fields do not depend on the zone.
    const DateFields utc = DateFields::of(0, DateFields::Zone::Utc);
    EXPECT_EQ(utc.year, 1970);
    EXPECT_EQ(utc.hours, 0);
    // Weekdays count from Sunday as 0, so 4 is Thursday, the weekday of 1 January 1970.
    EXPECT_EQ(utc.day, 4);
    EXPECT_EQ(utc.toTime(DateFields::Zone::Utc), 0);
}

TEST_P(DateFieldsTest, TwoDigitYearsOfTheConstructorAreOfTheTwentiethCentury)
{
    // Years from 0 to 99 are moved up by 1900: 85 becomes 1985, while 100 is already taken as
    // written.
    EXPECT_EQ(DateFields::of(DateFields::make(85, 11, 25)).year, 1985);
    EXPECT_EQ(DateFields::of(DateFields::make(0, 0, 1)).year, 1900);
    EXPECT_EQ(DateFields::of(DateFields::make(100, 0, 1)).year, 100);
    EXPECT_EQ(DateFields::of(DateFields::make(2014, 0, 1)).year, 2014);
}

TEST_P(DateFieldsTest, AnInvalidDateHasNoFields)
{
    EXPECT_FALSE(DateFields::of(std::nan("")).valid);
    EXPECT_FALSE(DateFields::of(INFINITY).valid);
    DateFields f;
    // The other fields keep their defaults; the flag alone has to make the result NaN.
    f.valid = false;
    EXPECT_TRUE(std::isnan(f.toTime()));
}

INSTANTIATE_TEST_SUITE_P(Zones, DateFieldsTest,
                         ::testing::Values("Asia/Shanghai", "Europe/Berlin", "America/New_York"));

TEST(DateFieldsDst, ATimeSkippedByTheGapIsReadWithTheOffsetBeforeIt)
{
    // Must come before the first conversion, which reads the local zone.
    testsupport::LocalTimeOverride zone("Europe/Berlin");
    // Clocks went from 02:00 to 03:00 on 27 March 2016.
    const double skipped = DateFields::make(2016, 2, 27, 2, 30);
    // 02:30 at the earlier offset of UTC+1 is 01:30 UTC, and the clocks then already at UTC+2 show
    // that instant as 03:30.
    EXPECT_EQ(localText(skipped), "2016-03-27 03:30:00.000");
    EXPECT_EQ(skipped, QDateTime(QDate(2016, 3, 27), QTime(1, 30), Qt::UTC).toMSecsSinceEpoch());
    // A day carried across the change keeps the wall-clock time.
    EXPECT_EQ(localText(DateFields::make(2016, 2, 26 + 2, 12)), "2016-03-28 12:00:00.000");
}

} // namespace
