/*
 * Checks the process-wide description of the host that rt::Capabilities hands out, and the start
 * parameters and URL kept by rt::ApplicationInfo. Records made for a named operating system are
 * run through local copies of the framework's detection rules, one parameter row per system. The
 * machine's own record is checked for its format and defaults, then used as the baseline that
 * scoped overrides and a reset must return to. Both classes keep shared state, so a test that
 * changes it has to put it back before it ends, as there is no fixture to do so.
 */
#include "rt/system/Capabilities.h"

#include "rt/system/ApplicationInfo.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Record = rt::Capabilities::Record;

// The two ways the framework tells the operating system from the record: the
// kernel core's rule (version word first, then the system's name) and the
// version-word tests of the system utilities.
QString coreOs(const Record& r)
{
    // The version word is tried before the system's name, so the order of these tests matters: a
    // record whose os contains "Linux" still reads as android when its version contains "AND".
    if (r.version.contains(QLatin1String("AND")))
        return QStringLiteral("android");
    if (r.version.contains(QLatin1String("IOS")))
        return QStringLiteral("ios");
    if (r.os.contains(QLatin1String("Windows")))
        return QStringLiteral("windows");
    if (r.os.contains(QLatin1String("Linux")))
        return QStringLiteral("linux");
    if (r.os.contains(QLatin1String("Mac")))
        return QStringLiteral("mac");
    // A record that no rule recognises gives a null string, which equals none of the expected
    // names and so fails the comparison.
    return {};
}

// One row of expectations. The name is both the argument given to forOs and the answer coreOs must
// give; the three systemUtils flags say which of the words WIN, MAC and LNX the version must
// contain. Rows are filled by position, so a new field has to be added to each row in the same
// place.
struct OsCase {
    const char* name;
    const char* architecture;
    const char* versionWord;
    bool systemUtilsWindows;
    bool systemUtilsMac;
    bool systemUtilsLinux;
    bool iPhone;
    bool touch;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// OsCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const OsCase& c, std::ostream* out)
{
    *out << c.name;
}

class CapabilitiesForOsTest : public ::testing::TestWithParam<OsCase> {};

TEST_P(CapabilitiesForOsTest, GivesARecordThatEveryOsTestReadsAlike)
{
    const OsCase& c = GetParam();
    // These values differ from the default screen of 1080 by 1920 at 480, so a forOs that ignored
    // the base record would be noticed below.
    Record base;
    base.screenResolutionX = 1536;
    base.screenResolutionY = 2048;
    base.screenDPI = 264;
    base.isDebugger = true;
    const std::optional<Record> r = rt::Capabilities::forOs(QString::fromLatin1(c.name), base);
    // Has to be an ASSERT: the lines below dereference the optional, which must not happen when it
    // is empty.
    ASSERT_TRUE(r);

    EXPECT_EQ(coreOs(*r), QString::fromLatin1(c.name));
    EXPECT_EQ(r->cpuArchitecture, QString::fromLatin1(c.architecture));
    // Phones report the device runtime as well.
    EXPECT_EQ(r->playerType, QStringLiteral("Desktop"));
    // The added space makes the word stand alone at the start, as in "AND " followed by the
    // numbers.
    EXPECT_TRUE(r->version.startsWith(QString::fromLatin1(c.versionWord) + QLatin1Char(' ')))
        << r->version.toStdString();
    // Comparing with the flag checks both directions: the android and ios rows, with three false
    // flags, require that none of these words occurs in the version.
    EXPECT_EQ(r->version.contains(QLatin1String("WIN")), c.systemUtilsWindows);
    EXPECT_EQ(r->version.contains(QLatin1String("MAC")), c.systemUtilsMac);
    EXPECT_EQ(r->version.contains(QLatin1String("LNX")), c.systemUtilsLinux);
    EXPECT_EQ(r->os.contains(QLatin1String("iPhone")), c.iPhone);
    EXPECT_EQ(r->supportsTouchEvents, c.touch);
    // The screen and the debugger flag are the base record's.
    EXPECT_EQ(r->screenResolutionX, 1536);
    EXPECT_EQ(r->screenResolutionY, 2048);
    EXPECT_EQ(r->screenDPI, 264);
    EXPECT_TRUE(r->isDebugger);
}

// The last argument names each instance after its system, so a failure reads as
// Oses/CapabilitiesForOsTest with the suffix "/ios". Such names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Oses, CapabilitiesForOsTest,
                         ::testing::Values(OsCase{"android", "ARM", "AND", false, false, false, false, true},
                                           OsCase{"ios", "ARM", "IOS", false, false, false, true, true},
                                           OsCase{"windows", "x86", "WIN", true, false, false, false, false},
                                           OsCase{"mac", "x86", "MAC", false, true, false, false, false},
                                           OsCase{"linux", "x86", "LNX", false, false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CapabilitiesTest, OsNamesAreCaseInsensitiveAndUnknownOnesAreRefused)
{
    // Two empty optionals would be equal as well; that "android" gives a record at all is
    // established by the parameterised test.
    EXPECT_EQ(rt::Capabilities::forOs(QStringLiteral("Android")), rt::Capabilities::forOs(QStringLiteral("android")));
    EXPECT_FALSE(rt::Capabilities::forOs(QStringLiteral("beos")));
    EXPECT_FALSE(rt::Capabilities::forOs(QString()));
}

TEST(CapabilitiesTest, TheMachineRecordHasTheRuntimeVersionAndTheDefaultScreen)
{
    const Record machine = rt::Capabilities::machine();
    // The version is a word, a space and four numbers separated by commas. Groups 2 to 4 joined by
    // dots must be the runtime version, so "LNX 1,2,3,4" would need "1.2.3"; the fourth number
    // only has to be present.
    static const QRegularExpression versionText(QStringLiteral("^(AND|IOS|WIN|MAC|LNX) (\\d+),(\\d+),(\\d+),(\\d+)$"));
    const QRegularExpressionMatch match = versionText.match(machine.version);
    ASSERT_TRUE(match.hasMatch()) << machine.version.toStdString();
    EXPECT_EQ(match.captured(2) + QLatin1Char('.') + match.captured(3) + QLatin1Char('.') + match.captured(4),
              rt::Capabilities::runtimeVersion());
    EXPECT_EQ(machine.playerType, QStringLiteral("Desktop"));
    EXPECT_EQ(machine.screenResolutionX, 1080);
    EXPECT_EQ(machine.screenResolutionY, 1920);
    EXPECT_EQ(machine.screenDPI, 480);
    // Android also runs a Linux kernel, so the kernel type alone would let it in here, where its
    // record would rightly fail the "LNX" test.
    if (QSysInfo::kernelType() == QLatin1String("linux") && QSysInfo::productType() != QLatin1String("android")) {
        EXPECT_EQ(coreOs(machine), QStringLiteral("linux"));
        EXPECT_TRUE(machine.version.startsWith(QLatin1String("LNX ")));
    }
    // The record uses the family name "x86" for 64-bit machines too. On other processors the
    // architecture is left unchecked.
    if (QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64")) {
        EXPECT_EQ(machine.cpuArchitecture, QStringLiteral("x86"));
    }
}

TEST(CapabilitiesTest, OverridesNestAndResetGoesBackToTheMachine)
{
    const Record machine = rt::Capabilities::machine();
    // Everything after this relies on no record being set at the start. If an earlier test left
    // one behind, this stops the test at the cause.
    ASSERT_EQ(rt::Capabilities::current(), machine);
    const Record android = *rt::Capabilities::forOs(QStringLiteral("android"));
    const Record ios = *rt::Capabilities::forOs(QStringLiteral("ios"));
    {
        // An Override lasts as long as its scope. The inner one ends first and gives back the
        // android record, then the outer one gives back the machine's, so each restores what was
        // current when it was made.
        rt::Capabilities::Override outer(android);
        EXPECT_EQ(rt::Capabilities::cpuArchitecture(), QStringLiteral("ARM"));
        {
            rt::Capabilities::Override inner(ios);
            EXPECT_TRUE(rt::Capabilities::os().contains(QLatin1String("iPhone")));
        }
        EXPECT_EQ(rt::Capabilities::current(), android);
    }
    EXPECT_EQ(rt::Capabilities::current(), machine);

    // Unlike an Override, set has no scope that ends it, so the reset below is needed to keep the
    // ios record out of later tests.
    rt::Capabilities::set(ios);
    EXPECT_EQ(rt::Capabilities::version(), ios.version);
    rt::Capabilities::reset();
    EXPECT_EQ(rt::Capabilities::current(), machine);
}

TEST(CapabilitiesTest, TextFormNamesEveryField)
{
    Record r = *rt::Capabilities::forOs(QStringLiteral("ios"));
    // A value with a fraction shows that the text form does not round the resolution to a whole
    // number.
    r.screenDPI = 326.5;
    const QString text = r.toString();
    EXPECT_TRUE(text.contains(QLatin1String("cpuArchitecture: ARM\n")));
    EXPECT_TRUE(text.contains(QLatin1String("playerType: Desktop\n")));
    EXPECT_TRUE(text.contains(QLatin1String("os: iPhone OS")));
    // One search over three lines also fixes their order and line breaks. The width and height are
    // the defaults, since forOs was called without a base record.
    EXPECT_TRUE(text.contains(QLatin1String("screenResolutionX: 1080\nscreenResolutionY: 1920\nscreenDPI: 326.5\n")));
    EXPECT_TRUE(text.contains(QLatin1String("supportsTouchEvents: true")));
}

TEST(ApplicationInfoTest, PackagedDefaultsUntilSetAndAfterReset)
{
    // Holds only while no earlier test has left parameters or a URL set; the reset at the end
    // keeps that true for later ones.
    EXPECT_TRUE(rt::ApplicationInfo::parameters().isEmpty());
    EXPECT_EQ(rt::ApplicationInfo::url(), QStringLiteral("app:/vesk"));

    rt::ApplicationInfo::setParameters({{QStringLiteral("contextURL"), QStringLiteral("http://127.0.0.1:8080/vesk")},
                                        {QStringLiteral("domain"), QString()}});
    rt::ApplicationInfo::setUrl(QStringLiteral("http://127.0.0.1:8080/vesk/app/main"));
    EXPECT_EQ(rt::ApplicationInfo::parameter(QStringLiteral("contextURL")),
              QStringLiteral("http://127.0.0.1:8080/vesk"));
    // Present but empty is not absent.
    EXPECT_TRUE(rt::ApplicationInfo::hasParameter(QStringLiteral("domain")));
    EXPECT_FALSE(rt::ApplicationInfo::hasParameter(QStringLiteral("pathURL")));
    // An absent parameter reads as a null string, so hasParameter is the way to tell it from one
    // that was set to a null value, like "domain" above.
    EXPECT_TRUE(rt::ApplicationInfo::parameter(QStringLiteral("pathURL")).isNull());
    EXPECT_EQ(rt::ApplicationInfo::url(), QStringLiteral("http://127.0.0.1:8080/vesk/app/main"));

    rt::ApplicationInfo::reset();
    EXPECT_TRUE(rt::ApplicationInfo::parameters().isEmpty());
    EXPECT_EQ(rt::ApplicationInfo::url(), QStringLiteral("app:/vesk"));
}

} // namespace
