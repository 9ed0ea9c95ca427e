/*
 * Checks how dates become text and how text becomes dates: two formatters with different pattern
 * letters, two parsers, and the translation of Qt patterns into CLDR ones. The DateTexts fixture
 * sets a fixed local zone and offers three times on the same day, in the morning, in the evening
 * and at midnight. The tests pair patterns or texts with expected results and reuse one formatter
 * for several patterns, so setting a pattern has to replace the one before. Input that names no
 * date gives empty text, NaN or a null pointer, depending on the function.
 */
#include "rt/dates/DateTimeFormatter.h"

#include "rt/dates/DateFields.h"
#include "rt/dates/DateFormatter.h"
#include "rt/dates/DateParser.h"
#include "support/LocalTimeOverride.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rt::DateFields;

struct DateTexts : ::testing::Test {
    // Members are initialised in the order they are declared, so the zone must stay above the
    // times, which are computed in local time.
    testsupport::LocalTimeOverride zone{"Europe/Berlin"};
    // Wednesday 5 March 2014, 09:05:03.007 local.
    const double morning = DateFields::make(2014, 2, 5, 9, 5, 3, 7);
    const double evening = DateFields::make(2014, 2, 5, 21, 0, 0, 0);
    const double midnight = DateFields::make(2014, 2, 5);
};

TEST_F(DateTexts, TheLocaleAwareFormatterReadsCldrPatterns)
{
    struct Case {
        const char* pattern;
        double time;
        const char* expected;
    };
    // Midnight tells the hour letters apart: h gives 12, K gives 0, k gives 24 and H gives 0. S
    // takes leading digits of the fraction, so 7 ms is 007 for SSS but 0 for a single S. Quotes
    // protect literal text, and a doubled quote is one apostrophe, inside quoted text or outside
    // it.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", morning, "2014-03-05 09:05:03"},
        {"y/M/d", morning, "2014/3/5"},
        {"yy", morning, "14"},
        {"EEE, MMM d", morning, "Wed, Mar 5"},
        {"EEEE d MMMM", morning, "Wednesday 5 March"},
        {"LLL", morning, "Mar"},
        {"h:mm a", morning, "9:05 AM"},
        {"h:mm a", evening, "9:00 PM"},
        {"hh K k H", midnight, "12 0 24 0"},
        {"s.SSS S", morning, "3.007 0"},
        {"'day' d 'o''clock' ''", morning, "day 5 o'clock '"},
        {"d. MMMM", morning, "5. March"},
    };
    rt::DateTimeFormatter formatter(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        formatter.setDateTimePattern(QString::fromUtf8(c.pattern));
        EXPECT_EQ(formatter.format(c.time), QString::fromUtf8(c.expected)) << c.pattern;
    }
    // An invalid time gives empty text and not "Invalid Date", which Date's own toString would
    // answer.
    EXPECT_EQ(formatter.format(std::nan("")), "");
}

TEST_F(DateTexts, NamesComeFromTheLocale)
{
    rt::DateTimeFormatter chinese(QLocale(QLocale::Chinese, QLocale::China));
    chinese.setDateTimePattern(QStringLiteral("MMMM EEEE"));
    EXPECT_EQ(chinese.format(morning), QStringLiteral("三月 星期三"));
    // The characters between the pattern letters need no quotes; they pass through as they are.
    chinese.setDateTimePattern(QStringLiteral("yyyy年M月d日"));
    EXPECT_EQ(chinese.format(morning), QStringLiteral("2014年3月5日"));
}

TEST_F(DateTexts, TheDefaultStyleIsTheLocalesShortDateAndTime)
{
    rt::DateTimeFormatter formatter(QLocale(QLocale::English, QLocale::UnitedStates));
    // No pattern was set, so the locale's short date and short time are joined with a blank.
    EXPECT_EQ(formatter.getDateTimePattern(), "M/d/yy h:mm a");
    EXPECT_EQ(formatter.format(morning), "3/5/14 9:05 AM");
    // Made without a locale, it takes the default one.
    EXPECT_EQ(rt::DateTimeFormatter().locale(), QLocale());
}

TEST(DateTimeFormatter, QtPatternsTranslateToCldrLetters)
{
    // Some letters change their meaning between the two: zzz is milliseconds in Qt and becomes
    // SSS, while t, the zone in Qt, becomes z. Three or four d are a weekday name and turn into E,
    // but a single d stays the day of the month. Quoted text is left alone, or the t in 'at' would
    // turn into z.
    const std::pair<const char*, const char*> cases[] = {
        {"M/d/yy h:mm AP", "M/d/yy h:mm a"},
        {"h:mm ap", "h:mm a"},
        {"dddd, MMMM d, yyyy", "EEEE, MMMM d, yyyy"},
        {"ddd d", "EEE d"},
        {"HH:mm:ss t", "HH:mm:ss z"},
        {"ss.zzz", "ss.SSS"},
        {"'at' h", "'at' h"},
        {"yyyy/M/d HH:mm", "yyyy/M/d HH:mm"},
    };
    for (const auto& [qt, cldr] : cases)
        EXPECT_EQ(rt::DateTimeFormatter::fromQtPattern(QString::fromUtf8(qt)), QString::fromUtf8(cldr)) << qt;
}

TEST_F(DateTexts, TheToolkitFormatterReadsUpperCaseLetters)
{
    // M is the month here, so the minute is N, and Q stands for milliseconds. A single E gives the
    // weekday as a number, 3 for Wednesday, while EEEE gives its name.
    const std::pair<const char*, const char*> cases[] = {
        {"YYYY-MM-DD", "2014-03-05"},
        {"YYYYMMDD", "20140305"},
        {"YYYY年MM月", "2014年03月"},
        {"YY/M/D", "14/3/5"},
        {"MMM D, YYYY", "Mar 5, 2014"},
        {"EEEE MMMM", "Wednesday March"},
        {"E", "3"},
        {"L:NN A", "9:05 AM"},
        {"JJ:NN:SS.QQQ", "09:05:03.007"},
        {"KK HH", "09 09"},
    };
    rt::DateFormatter formatter;
    for (const auto& [pattern, expected] : cases) {
        formatter.setFormatString(QString::fromUtf8(pattern));
        EXPECT_EQ(formatter.format(rt::Date::create(morning)), QString::fromUtf8(expected)) << pattern;
    }
    // At nine in the morning H and L give the same hour; only midnight shows that H runs up to 24
    // and L up to 12.
    formatter.setFormatString(QStringLiteral("H L A"));
    EXPECT_EQ(formatter.format(rt::Date::create(midnight)), "24 12 AM");
    EXPECT_EQ(formatter.format(nullptr), "");
    EXPECT_EQ(formatter.format(rt::Date::create(std::nan(""))), "");
}

TEST_F(DateTexts, TheRuntimeParserReadsSlashedDatesWithAnOptionalTime)
{
    struct Case {
        const char* text;
        double expected;
    };
    const double nan = std::nan("");
    // The year may come first or last but needs four digits, and the whole text has to fit:
    // "later" after a good time spoils it. Days are checked against their month, so 30 February is
    // refused and not carried into March as DateFields::make would do. Hour 24 is refused as well.
    const Case cases[] = {
        {"2014/3/5", midnight},
        {"2014/03/05", midnight},
        {"3/5/2014", midnight},
        {" 2014/3/5 ", midnight},
        {"2014/3/5 9:05:03", DateFields::make(2014, 2, 5, 9, 5, 3)},
        {"2014/03/05 21:00", evening},
        {"2014/02/30", nan},
        {"2014/3/5 24:00", nan},
        {"2014/3/5 9:05 later", nan},
        {"2014-03-05", nan},
        {"14/3/5", nan},
        {"tomorrow", nan},
        {"", nan},
    };
    for (const Case& c : cases) {
        const double time = rt::DateParser::parse(QString::fromUtf8(c.text));
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(time)) << c.text;
        else
            EXPECT_EQ(time, c.expected) << c.text;
    }
    // A time that the daylight-saving gap skips still names an instant.
    EXPECT_EQ(rt::DateParser::parse(QStringLiteral("2016/3/27 2:30")), DateFields::make(2016, 2, 27, 3, 30));
}

TEST_F(DateTexts, TheToolkitParserReadsDashedDates)
{
    EXPECT_EQ(rt::DateFormatter::parseDateString(QStringLiteral("2014-03-05"))->time(), midnight);
    EXPECT_EQ(rt::DateFormatter::parseDateString(QStringLiteral("2014-03-05 21:00"))->time(), evening);
    // Slashes are accepted here besides dashes, while DateParser refuses dashes.
    EXPECT_EQ(rt::DateFormatter::parseDateString(QStringLiteral("2014/3/5"))->time(), midnight);
    // Unreadable text gives a null pointer, not an invalid Date, so a caller has to test the
    // result before reading its time.
    EXPECT_EQ(rt::DateFormatter::parseDateString(QStringLiteral("2014-13-05")), nullptr);
    EXPECT_EQ(rt::DateFormatter::parseDateString(QString()), nullptr);
}

} // namespace
