/*
 * Checks what the kernel reports about the runtime it stands on: profile, player version,
 * environment and operating system, plus the traces of its garbage collection and camera helpers.
 * Each platform test feeds a capabilities record to runOn before asking, because environment and
 * version are worked out once and then remembered. LogCapture makes visible what the helpers
 * trace, and so also how often they did the work.
 */
#include "os/kernel/util/SystemUtils.h"

#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/core/Core.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using kerneltest::platform;
using os::kernel::core::Core;
using os::kernel::util::SystemUtils;

// The record is taken by value, so the caller's own stays as it was.
rt::Capabilities::Record withVersion(rt::Capabilities::Record record, const char* version)
{
    record.version = QString::fromLatin1(version);
    return record;
}

// Adds nothing to the kernel fixture; it only gives this suite its own name.
struct SystemUtilsTest : kerneltest::KernelTest {};

TEST_F(SystemUtilsTest, MatchProfileIsASubstringTestOfTheRunningProfile)
{
    struct Case {
        const char* os;
        int width, height, dpi;
        QString setProfile; // null: the platform's own
        QString profiles;
        bool matches;
    };
    // The running profile is looked up inside the given text, not the other way round: a "phone"
    // is found in "phones". The sizes and densities decide whether an android record runs as "pad"
    // or "phone".
    const Case cases[] = {
        {"android", 1536, 2048, 264, {}, QString(), true}, // absent or empty: always
        {"android", 1536, 2048, 264, {}, "", true},
        {"android", 1536, 2048, 264, {}, "phone,pad", true}, // the tablet is "pad"
        {"android", 1536, 2048, 264, {}, "phone", false},
        {"android", 1080, 1920, 480, {}, "phones", true}, // a substring is enough
        {"android", 1080, 1920, 480, Core::MOBILE, "mobile", true},
        {"android", 1080, 1920, 480, Core::MOBILE, "phone,pad", false},
        {"linux", 1080, 1920, 480, {}, "desktop", true},
        {"linux", 1080, 1920, 480, {}, "web", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.os) + ' ' + c.profiles).toStdString());
        runOn(platform(c.os, c.width, c.height, c.dpi));
        // Comes after runOn, so that the chosen profile stands over the one the platform would
        // give.
        if (!c.setProfile.isNull())
            Core::setProfile(c.setProfile);
        EXPECT_EQ(SystemUtils::matchProfile(c.profiles), c.matches);
    }
}

TEST_F(SystemUtilsTest, VersionNumbersCountOnlyWhenACommaFollows)
{
    struct Case {
        const char* version;
        int major, minor, build;
    };
    // The platform word is skipped up to the blank, then a number counts if a comma closes it.
    // "XYZ 11,2,300" therefore yields 11 and 2, but 300 ends the text and is read as 0.
    const Case cases[] = {
        {"XYZ 11,2,300,4", 11, 2, 300},
        {"LNX 4,0,3,0", 4, 0, 3},
        {"XYZ 11,2,300", 11, 2, 0}, // no internal number: no build either
        {"XYZ 11", 0, 0, 0},
        {"WIN a,2,3,4", 0, 2, 3}, // unreadable numbers are 0
        {"11,2,3,4", 11, 2, 3},   // no platform word
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Needed for each case: without a fresh start the version of the first one would be
        // reported for the rest.
        runOn(withVersion(platform("linux"), c.version));
        EXPECT_EQ(SystemUtils::getPlayerMajorVersion(), c.major);
        EXPECT_EQ(SystemUtils::getPlayerMinorVersion(), c.minor);
        EXPECT_EQ(SystemUtils::getPlayerBuildNumber(), c.build);
    }
}

TEST_F(SystemUtilsTest, EnvironmentAndVersionAreWorkedOutOnce)
{
    runOn(withVersion(platform("linux"), "LNX 4,0,3,0"));
    // Has to be in place before the first question, since the environment is traced at the moment
    // it is worked out.
    rt::LogCapture log;
    EXPECT_TRUE(SystemUtils::isDeviceEnvironment());
    EXPECT_EQ(SystemUtils::getPlayerMajorVersion(), 4);

    // Another runtime now, without a fresh start: the answers stay.
    const rt::Capabilities::Override browser(withVersion(kerneltest::webPlatform(), "WIN 11,2,300,4"));
    EXPECT_TRUE(SystemUtils::isDeviceEnvironment());
    EXPECT_FALSE(SystemUtils::isBrowserEnvironment());
    EXPECT_EQ(SystemUtils::getPlayerMajorVersion(), 4);
    // The environment was asked for three times across two runtimes, yet there is one trace, so
    // the later answers came from memory.
    EXPECT_EQ(log.traces(), QStringList{"Environment: Device"});
}

TEST_F(SystemUtilsTest, EnvironmentAndOperatingSystemOfEachRuntime)
{
    struct Case {
        rt::Capabilities::Record record;
        bool device;
        bool windows, mac, linux;
    };
    // Android counts as none of the three desktop systems, not even as Linux. The browser record
    // shows that environment and system are independent: not a device, yet Windows.
    const Case cases[] = {
        {platform("linux"), true, false, false, true},
        {platform("windows"), true, true, false, false},
        {platform("mac"), true, false, true, false},
        {platform("android"), true, false, false, false},
        {kerneltest::webPlatform(), false, true, false, false}, // a plug-in in a browser on Windows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.version.toStdString());
        runOn(c.record);
        EXPECT_EQ(SystemUtils::isDeviceEnvironment(), c.device);
        EXPECT_EQ(SystemUtils::isBrowserEnvironment(), !c.device);
        EXPECT_EQ(SystemUtils::isWindows(), c.windows);
        EXPECT_EQ(SystemUtils::isMac(), c.mac);
        EXPECT_EQ(SystemUtils::isLinux(), c.linux);
    }
}

TEST_F(SystemUtilsTest, EnvInfoNamesVersionBuildAndEnvironment)
{
    rt::Capabilities::Record release = withVersion(platform("linux"), "LNX 4,0,3,0");
    release.isDebugger = false;
    runOn(release);
    // The blank at the end belongs to the text, so callers can append to it.
    EXPECT_EQ(SystemUtils::getEnvInfo(), "Player version: LNX 4,0,3,0 Non-debug on Device ");

    rt::Capabilities::Record debugBrowser = withVersion(kerneltest::webPlatform(), "WIN 11,2,300,4");
    debugBrowser.isDebugger = true;
    // A second fresh start, or the text would still name the first environment and version.
    runOn(debugBrowser);
    EXPECT_EQ(SystemUtils::getEnvInfo(), "Player version: WIN 11,2,300,4 DEBUG on Browser ");
}

TEST_F(SystemUtilsTest, ForceGcOnlyTraces)
{
    for (const bool debugger : {true, false}) {
        rt::Capabilities::Record record = platform("linux");
        record.isDebugger = debugger;
        runOn(record);
        // Made anew in each round so that one call's trace is not counted with the other's.
        rt::LogCapture log;
        SystemUtils::forceGC();
        EXPECT_EQ(log.traces(), QStringList{"GC performed. "});
    }
}

TEST_F(SystemUtilsTest, AVirtualCameraIsFoundByItsMarker)
{
    rt::LogCapture log;
    EXPECT_FALSE(SystemUtils::hasInstalledVirtualCamera()); // no camera list here
    SystemUtils::setCameraNames([] { return QStringList(); });
    EXPECT_FALSE(SystemUtils::hasInstalledVirtualCamera());

    SystemUtils::setCameraNames([] { return QStringList{"Front", "VCamX Studio", "Back"}; });
    EXPECT_FALSE(SystemUtils::hasInstalledVirtualCamera()); // no marker set: nothing matches
    // Without a marker the search still goes through the whole list and traces each name on its
    // way.
    EXPECT_EQ(log.traces(), (QStringList{"Front", "VCamX Studio", "Back"}));

    log.clear();
    SystemUtils::setVirtualCameraMarker("VCamX");
    // The marker is a part of the camera's name: "VCamX" is found in "VCamX Studio".
    EXPECT_TRUE(SystemUtils::hasInstalledVirtualCamera());
    EXPECT_EQ(log.traces(), (QStringList{"Front", "VCamX Studio"})); // stops at the first match
    SystemUtils::setVirtualCameraMarker("Other");
    EXPECT_FALSE(SystemUtils::hasInstalledVirtualCamera());
}

TEST_F(SystemUtilsTest, WithoutAnApplicationThereIsNone)
{
    EXPECT_FALSE(SystemUtils::getApplication());
}

} // namespace
