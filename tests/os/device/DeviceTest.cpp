/*
 * Checks the Device facade: its nine name constants, and that its getters hand on what Core,
 * Surface and FileManager hold at the time of the call. The platform is switched within one test
 * to show that the facade keeps no copy.
 */
#include "os/device/Device.h"

#include "DeviceTestSupport.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/core/Core.h"
#include "os/ui/Surface.h"

namespace {

using os::device::Device;
using os::kernel::core::Core;

TEST(DeviceFacadeTest, NineConstants)
{
    EXPECT_EQ((QStringList{Device::PHONE, Device::PAD, Device::MOBILE, Device::WEB, Device::DESKTOP, Device::ANDROID,
                           Device::IOS, Device::WINDOWS, Device::MAC}),
              (QStringList{"phone", "pad", "mobile", "web", "desktop", "android", "ios", "windows", "mac"}));
}

struct DeviceFacade : devicetest::DeviceTest {};

TEST_F(DeviceFacade, EveryGetterReadsItsSourceAtTheCall)
{
    runOn(kerneltest::platform("android"));
    loadContext();
    EXPECT_EQ(Device::os(), "android");
    EXPECT_EQ(Device::isMobile(), Core::isMobile());
    EXPECT_EQ(Device::profile(), Core::profile());
    EXPECT_EQ(Device::context(), Core::context());
    EXPECT_EQ(Device::networkManager(), Core::networkManager());
    EXPECT_EQ(Device::extensionManager(), Core::extensionManager());
    EXPECT_EQ(Device::viewManager(), os::ui::Surface::viewManager());
    // Only the platform changes here, with no new context loaded, so a value cached at the first
    // os() call would still read "android".
    runOn(kerneltest::platform("linux"));
    EXPECT_EQ(Device::os(), "linux") << "read again, not kept";
    EXPECT_EQ(Device::fileManager(), os::device::persistence::FileManager::getInstance());
}

} // namespace
