/*
 * Checks how profile, operating system, host flags, aspect ratio and device id are derived from a
 * capability record and then kept. A test calls runOn with a record first, since the flags settle
 * at their first read; it then reads Core and, in places, compares Kernel, which has to give the
 * same answer. Other tests swap the surface or load a context with doubles, where the order of
 * setter, load and first read decides the result.
 */
#include "os/kernel/core/Core.h"

#include "../KernelDoubles.h"
#include "../KernelTestSupport.h"
#include "os/kernel/Kernel.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using kerneltest::platform;
using os::kernel::Kernel;
using os::kernel::core::Core;
using Record = rt::Capabilities::Record;

// The record is taken by value, so the helper changes a copy and can be wrapped around
// platform(...) or another helper inside the case tables.
Record withScreen(Record record, int width, int height, double dpi)
{
    record.screenResolutionX = width;
    record.screenResolutionY = height;
    record.screenDPI = dpi;
    return record;
}

Record withHost(Record record, const char* host)
{
    record.playerType = QString::fromLatin1(host);
    return record;
}

Record withNames(Record record, const char* version, const char* os)
{
    record.version = QString::fromLatin1(version);
    record.os = QString::fromLatin1(os);
    return record;
}

struct PlatformCase {
    // Becomes the suffix of the generated test name, so it has to be unique within the table and
    // made of letters, digits or underscores.
    const char* name;
    Record record;
    const char* profile;
    const char* os;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would show up as raw bytes.
void PrintTo(const PlatformCase& c, std::ostream* out)
{
    *out << c.name;
}

class CorePlatform : public kerneltest::KernelTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(CorePlatform, ProfileAndOperatingSystemFollowTheCapabilityRecord)
{
    // Has to come before the first read of Core, which takes its answers from the record in force
    // at that moment.
    runOn(GetParam().record);
    EXPECT_EQ(Core::profile(), QString::fromLatin1(GetParam().profile));
    EXPECT_EQ(Core::os(), QString::fromLatin1(GetParam().os));
    EXPECT_EQ(Kernel::profile(), Core::profile());
}

// At 100 dots per inch, 300 by 500 pixels is 3 by 5 inches, and exactly 5 is still a phone; 501
// pixels is 5.01 inches and makes a pad. The rows that change the version or system name leave the
// host alone, so their profile stays "desktop" while the system changes. A system that matches
// nothing gives an empty text, not an error.
INSTANTIATE_TEST_SUITE_P(
    Rules, CorePlatform,
    ::testing::Values(
        // Inches are pixels over dots per inch; "pad" only beyond 5 inches, on either side.
        PlatformCase{"FiveInchesIsAPhone", withScreen(platform("android"), 300, 500, 100), "phone", "android"},
        PlatformCase{"FivePointOhOneHighIsAPad", withScreen(platform("android"), 300, 501, 100), "pad", "android"},
        PlatformCase{"FivePointOhOneWideIsAPad", withScreen(platform("ios"), 501, 300, 100), "pad", "ios"},
        // Phones report the device runtime's host kind too: ARM comes first.
        PlatformCase{"ArmWithDesktopHost", withHost(platform("android"), "Desktop"), "phone", "android"},
        PlatformCase{"ArmInABrowser", withHost(platform("android"), "PlugIn"), "phone", "android"},
        PlatformCase{"DesktopHost", platform("linux"), "desktop", "linux"},
        PlatformCase{"StandAloneIsWeb", withHost(platform("windows"), "StandAlone"), "web", "windows"},
        PlatformCase{"PlugInIsWeb", withHost(platform("mac"), "PlugIn"), "web", "mac"},
        // The version word beats the system's name.
        PlatformCase{"AndBeatsWindows", withNames(platform("windows"), "AND 4,0,3,0", "Windows 10"), "desktop",
                     "android"},
        PlatformCase{"IosBeatsMac", withNames(platform("mac"), "IOS 4,0,3,0", "Mac OS 14.5"), "desktop", "ios"},
        PlatformCase{"UnknownSystem", withNames(platform("linux"), "XYZ 4,0,3,0", "BeOS 5"), "desktop", ""}),
    [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

struct FlagCase {
    const char* host;
    bool desktop, standalone, browser, other;
};

class CoreFlags : public kerneltest::KernelTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CoreFlags, EachHostKindSetsItsOwnFlag)
{
    const FlagCase& c = GetParam();
    runOn(withHost(platform("windows"), c.host));
    EXPECT_FALSE(Core::isMobile());
    EXPECT_EQ(Core::isDesktop(), c.desktop);
    // On this Windows record, isDevice follows the desktop flag alone: the stand-alone and browser
    // hosts are not devices.
    EXPECT_EQ(Kernel::isDevice(), c.desktop);
    EXPECT_EQ(Core::isStandalone(), c.standalone);
    EXPECT_EQ(Core::isBrowser(), c.browser);
    EXPECT_EQ(Core::isOther(), c.other);
}

// ActiveX and PlugIn share the browser flag. The last row, in lower case, sets no flag: the host
// name is compared with case, and an unmatched name does not fall into "other", which belongs to
// "External".
INSTANTIATE_TEST_SUITE_P(Hosts, CoreFlags,
                         ::testing::Values(FlagCase{"Desktop", true, false, false, false},
                                           FlagCase{"StandAlone", false, true, false, false},
                                           FlagCase{"ActiveX", false, false, true, false},
                                           FlagCase{"PlugIn", false, false, true, false},
                                           FlagCase{"External", false, false, false, true},
                                           FlagCase{"desktop", false, false, false, false}));

struct CoreTest : kerneltest::KernelTest {};

TEST_F(CoreTest, FlagsAreFixedAtFirstUseAndAnUnknownSystemIsAskedAgain)
{
    runOn(withNames(platform("linux"), "XYZ 4,0,3,0", "BeOS 5"));
    // This first read fixes the host flags for the rest of the test.
    EXPECT_TRUE(Core::isDesktop());
    EXPECT_EQ(Core::os(), QString());
    EXPECT_FALSE(Core::isLinux() || Core::isAndroid() || Core::isIos() || Core::isWindows() || Core::isMac());

    // Kept in a named variable so that the override lives until the end of the test; an unnamed
    // temporary would be gone before the next line.
    const rt::Capabilities::Override later(withHost(platform("android"), "PlugIn"));
    EXPECT_TRUE(Core::isDesktop());
    EXPECT_FALSE(Core::isMobile());
    // The earlier answer was empty and so was not kept: the system is worked out again from the
    // new record and becomes Android, while the desktop flag above ignores that record.
    EXPECT_EQ(Core::os(), Core::ANDROID);
    EXPECT_TRUE(Core::isAndroid());
}

TEST_F(CoreTest, ASetterBeforeTheFirstReadWins)
{
    runOn(platform("android"));
    // Nothing has read the profile or system yet, so these values stand in place of what the
    // Android record would give.
    Core::setProfile(Core::MOBILE);
    Core::setOs(Core::IOS);
    EXPECT_EQ(Core::profile(), QStringLiteral("mobile"));
    EXPECT_TRUE(Core::isIos());

    // The context is made after the setters and takes over their values as its own properties; a
    // later setOs changes Core but not this object.
    const rt::ObjectPtr context = Kernel::context();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->readProperty(QStringLiteral("profile")).toString(), QStringLiteral("mobile"));
    EXPECT_EQ(context->readProperty(QStringLiteral("os")).toString(), QStringLiteral("ios"));
    // The context keeps what it was made with.
    Core::setOs(Core::ANDROID);
    EXPECT_EQ(Core::context(), context);
    EXPECT_EQ(context->readProperty(QStringLiteral("os")).toString(), QStringLiteral("ios"));
}

// A top-level application of a given screen size.
class FakeSurface : public os::kernel::core::ISurface {
public:
    explicit FakeSurface(QSizeF screen) : m_screen(screen) {}
    rt::ObjectPtr application() const override { return m_application; }
    QSizeF applicationScreenSize() const override { return m_screen; }
    os::kernel::core::IApplicationServicesPtr applicationController() const override { return nullptr; }

private:
    QSizeF m_screen;
    // Gives the surface an application object, so a test can check that Kernel hands out the very
    // same one.
    rt::ObjectPtr m_application = rt::make<kerneltest::Item>();
};

TEST_F(CoreTest, AspectRatioIsLandscapeOnlyWhenWiderThanHigh)
{
    // With no surface set there is no application, and the square screen counts as portrait
    // because width must exceed height.
    runOn(withScreen(platform("android"), 1000, 1000, 160));
    EXPECT_FALSE(Core::application());
    EXPECT_EQ(Core::aspectRatio(), Core::PORTRAIT);

    // The surface's size now decides: 800 by 600 is landscape although the record still describes
    // a square screen. Replacing the surface below changes the answer again, so the ratio is not
    // kept from the first read.
    Core::setSurface(std::make_shared<FakeSurface>(QSizeF(800, 600)));
    EXPECT_EQ(Core::aspectRatio(), Core::LANDSCAPE);
    EXPECT_EQ(Kernel::aspectRatio().toString(), QStringLiteral("landscape"));
    EXPECT_EQ(Kernel::application(), Core::surface()->application());
    Core::setSurface(std::make_shared<FakeSurface>(QSizeF(600, 600)));
    EXPECT_EQ(Core::aspectRatio(), Core::PORTRAIT);
}

TEST_F(CoreTest, WithoutANativeExtensionTheUdidIsEmptyAndEachReadIsTraced)
{
    rt::LogCapture log;
    // Read before a context is loaded, so the trace names the missing managerFactory; after
    // loading, the lookup gets further and the trace names the extension manager class instead.
    EXPECT_EQ(Core::udid(), QString());
    loadContext();
    EXPECT_EQ(Kernel::udid(), QString());
    // An empty id is not kept, so this read tries again and adds the third trace.
    EXPECT_EQ(Core::udid(), QString());
    const QStringList traces = log.traces();
    // An assertion rather than an expectation, because the checks below index into the list.
    ASSERT_EQ(traces.size(), 3);
    for (const QString& line : traces)
        EXPECT_TRUE(line.startsWith(QStringLiteral("UDID: "))) << line.toStdString();
    EXPECT_TRUE(traces[0].contains(QStringLiteral("managerFactory")));
    EXPECT_TRUE(traces[1].contains(QStringLiteral("os.device.extension.NativeExtensionManager")));
}

TEST_F(CoreTest, TheUdidIsKeptOnceTheNativeSideAnswersOne)
{
    kerneltest::registerDoubles();
    loadContext(kerneltest::kDoubles);
    // The queue is static and is used up from the front, one entry for each question put to the
    // native side. The empty entry is returned but not kept, "device-1" is returned and kept, and
    // the third read asks nothing, which leaves "device-2" in the queue.
    kerneltest::FakeSystemContext::udids = {QStringLiteral(""), QStringLiteral("device-1"), QStringLiteral("device-2")};
    rt::LogCapture log;
    EXPECT_EQ(Core::udid(), QString());
    EXPECT_EQ(Core::udid(), QStringLiteral("device-1"));
    EXPECT_EQ(Core::udid(), QStringLiteral("device-1"));
    EXPECT_EQ(kerneltest::FakeSystemContext::udids, QStringList{QStringLiteral("device-2")});
    // An empty answer from a native side that is present is not traced, unlike a missing one.
    EXPECT_TRUE(log.traces().isEmpty());

    // A set id replaces one that has already been kept.
    Core::setUdid(QStringLiteral("set"));
    EXPECT_EQ(Kernel::udid(), QStringLiteral("set"));
}

TEST_F(CoreTest, TheFacadesHandOutTheRuntimeManagers)
{
    kerneltest::registerDoubles();
    loadContext(kerneltest::kDoubles);
    // Both facades must reach the managers of one runtime, so the comparisons are of the same
    // objects, not of equal ones.
    const auto runtime = Core::runtime();
    EXPECT_EQ(Kernel::applicationContext(), runtime->applicationContext());
    EXPECT_EQ(Kernel::objectManager(), runtime->objectManager());
    EXPECT_EQ(Kernel::eventManager(), runtime->eventManager());
    EXPECT_EQ(Kernel::extensionManager(), runtime->extensionManager());
    EXPECT_EQ(Kernel::networkManager(), runtime->networkManager());
    EXPECT_EQ(Kernel::PHONE, Core::PHONE);
    EXPECT_EQ(Kernel::WINDOWS, QStringLiteral("windows"));
}

} // namespace
