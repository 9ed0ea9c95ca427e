/*
 * Follows log lines from a message with placeholders to the records a LogCapture collects. The
 * threshold and the sink are shared by the whole process, so the tests that write lines do it
 * inside a capture, which puts both back when its scope ends. Formatting is tested by itself
 * through a table, and the rest covers filtering by level, trace lines without a category, nested
 * captures and level names.
 */
#include "rt/log/Log.h"

#include "rt/log/LogCapture.h"
#include "rt/core/Object.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// The texts are UTF-8 and converted in the test body, since some cases are not ASCII.
struct FormatCase {
    const char* message;
    rt::ValueList args;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would show up as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.message;
}

class LogFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LogFormatTest, FillsPlaceholdersWithTheTextOfTheArguments)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(rt::Log::format(QString::fromUtf8(c.message), c.args), QString::fromUtf8(c.expected));
}

// An index may repeat, as {1} does in "b-a-b", and it is read up to the closing brace: "{10}{1}"
// takes the eleventh argument "ten" and then the second, 1, giving "ten1". Numbers, undefined,
// null and booleans use their script spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogFormatTest,
    ::testing::Values(
        FormatCase{"Executing next command '{0}'. Remaining number of commands: '{1}'",
                   {"load", 3},
                   "Executing next command 'load'. Remaining number of commands: '3'"},
        FormatCase{"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        FormatCase{"{0} {1} {2} {3} {4}", {0.1, 1e21, rt::Value(), nullptr, true}, "0.1 1e+21 undefined null true"},
        FormatCase{"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        // An argument's own text is not searched for placeholders again.
        FormatCase{"{0}/{1}", {"{1}", "b"}, "{1}/b"},
        // Placeholders without an argument, and braces that hold no index, stay.
        FormatCase{"{2} {} {x} {0 } {-1} {", {1}, "{2} {} {x} {0 } {-1} {"},
        FormatCase{"{10}{1}", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, "ten1"},
        FormatCase{"没有发现匹配的项目 {0}", {"值"}, "没有发现匹配的项目 值"},
        FormatCase{"no arguments {0}", {}, "no arguments {0}"}));

// Counts how often its text form is asked for.
class Probe : public rt::Object {
public:
    // Mutable because toString() is const but has to count its calls.
    mutable int textRequests = 0;
    QString toString() const override
    {
        ++textRequests;
        return QStringLiteral("probe");
    }
};

TEST(LogTest, LinesBelowTheThresholdAreDroppedBeforeFormatting)
{
    // Has to come before setLevel(): a new capture sets its own threshold, which would overwrite
    // Warn. It also restores the old level at the end of the test.
    rt::LogCapture capture;
    rt::Log::setLevel(rt::LogLevel::Warn);
    const rt::Logger logger = rt::Log::getLogger(QStringLiteral("LocalizationItem"));
    const auto probe = rt::make<Probe>();

    // The object itself is passed, not its text, so a line dropped early leaves the counter at 0.
    logger.debug(QStringLiteral("debug {0}"), probe);
    logger.info(QStringLiteral("info {0}"), probe);
    EXPECT_EQ(probe->textRequests, 0);
    EXPECT_FALSE(logger.isDebugEnabled());

    logger.warn(QStringLiteral("warn {0}"), probe);
    logger.error(QStringLiteral("error {0}"), probe);
    // Two lines written, two requests: the text is made once for a line and then kept in its
    // record.
    EXPECT_EQ(probe->textRequests, 2);
    ASSERT_EQ(capture.records().size(), 2u);
    EXPECT_EQ(capture.records()[0].level, rt::LogLevel::Warn);
    EXPECT_EQ(capture.records()[0].category, QStringLiteral("LocalizationItem"));
    EXPECT_EQ(capture.records()[0].toString(), QStringLiteral("warn LocalizationItem: warn probe"));
    EXPECT_EQ(capture.records()[1].toString(), QStringLiteral("error LocalizationItem: error probe"));

    rt::Log::setLevel(rt::LogLevel::Off);
    logger.error(QStringLiteral("silent"));
    // Off silences trace lines as well as errors, so the capture still holds two records.
    rt::trace(QStringLiteral("silent"));
    EXPECT_EQ(capture.records().size(), 2u);
}

TEST(LogTest, TraceLinesArePlainAndKeptApartFromCategoryLines)
{
    rt::LogCapture capture;
    rt::trace(QStringLiteral("UDID: no native extension"));
    rt::Log::getLogger(QStringLiteral("ui-WebView"))
        .debug(QStringLiteral("IFrame with id '{0}' visibility set to '{1}'"), "f1", false);

    // traces() leaves out lines that have a category, while records() and messages() hold both
    // sorts in the order written. That is why the WebView line is found at index 1.
    EXPECT_EQ(capture.traces(), QStringList{QStringLiteral("UDID: no native extension")});
    EXPECT_EQ(capture.records()[0].toString(), QStringLiteral("UDID: no native extension"));
    EXPECT_EQ(capture.messages()[1], QStringLiteral("IFrame with id 'f1' visibility set to 'false'"));
    EXPECT_TRUE(capture.contains(QStringLiteral("visibility set")));
    EXPECT_FALSE(capture.contains(QStringLiteral("nothing like it")));
}

TEST(LogTest, CapturesNestAndPutTheSinkAndThresholdBack)
{
    // This test changes the level outside any capture, so it has to put the old one back itself at
    // the end.
    const rt::LogLevel saved = rt::Log::level();
    rt::Log::setLevel(rt::LogLevel::Error);
    {
        rt::LogCapture outer;
        // A capture opens at Debug unless told otherwise, even though Error was in force.
        EXPECT_EQ(rt::Log::level(), rt::LogLevel::Debug);
        {
            rt::LogCapture inner(rt::LogLevel::Info);
            rt::trace(QStringLiteral("inner"));
            // The innermost capture takes the line alone. The check on outer below would find
            // "inner" as well if lines were passed on.
            EXPECT_EQ(inner.messages(), QStringList{QStringLiteral("inner")});
        }
        EXPECT_EQ(rt::Log::level(), rt::LogLevel::Debug);
        rt::trace(QStringLiteral("outer"));
        EXPECT_EQ(outer.messages(), QStringList{QStringLiteral("outer")});
    }
    EXPECT_EQ(rt::Log::level(), rt::LogLevel::Error);
    rt::Log::setLevel(saved);
}

TEST(LogTest, LevelNamesAndTheEnvironmentSwitch)
{
    // The second argument is the fallback for an unknown name. It differs from the expected level
    // in the first two calls, so a failed lookup would show; "verbose" is unknown and gives the
    // fallback. Case and surrounding blanks do not matter.
    EXPECT_EQ(rt::logLevelFromName(QStringLiteral("debug"), rt::LogLevel::Off), rt::LogLevel::Debug);
    EXPECT_EQ(rt::logLevelFromName(QStringLiteral(" WARN "), rt::LogLevel::Off), rt::LogLevel::Warn);
    EXPECT_EQ(rt::logLevelFromName(QStringLiteral("verbose"), rt::LogLevel::Error), rt::LogLevel::Error);

    const QByteArray saved = qgetenv("VESK_LOG");
    // qgetenv() returns an empty array both for an unset and for an empty variable, so being set
    // is remembered separately.
    const bool wasSet = qEnvironmentVariableIsSet("VESK_LOG");
    qputenv("VESK_LOG", "info");
    EXPECT_EQ(rt::Log::levelFromEnvironment(rt::LogLevel::Off), rt::LogLevel::Info);
    qunsetenv("VESK_LOG");
    EXPECT_EQ(rt::Log::levelFromEnvironment(rt::LogLevel::Off), rt::LogLevel::Off);
    // If the variable was not set before, the qunsetenv() above has already restored that state.
    if (wasSet)
        qputenv("VESK_LOG", saved);
}

} // namespace
