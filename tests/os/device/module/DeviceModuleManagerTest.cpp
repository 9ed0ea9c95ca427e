#include "os/device/module/DeviceModuleManager.h"

#include "os/device/DeviceClasses.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/action/IAction.h"
#include "os/kernel/module/ModuleTestSupport.h"
#include "os/ui/UiClasses.h"

namespace {

using os::device::module::DeviceModuleManager;

// The module tests' server, controller and built-in modules on a Linux desktop.
struct DeviceModuleManagerTest : moduletest::ModuleTest {
    void SetUp() override
    {
        capabilities.emplace(kerneltest::platform("linux"));
        ModuleTest::SetUp();
        os::ui::registerUiClasses();
        os::device::registerDeviceClasses();
        loadContext();
    }
};

TEST_F(DeviceModuleManagerTest, LoadsTheListedBuiltInModulesAsTheKernelDoes)
{
    const auto manager = std::dynamic_pointer_cast<DeviceModuleManager>(os::kernel::Kernel::moduleManager());
    ASSERT_TRUE(manager);
    EXPECT_EQ(os::kernel::Kernel::moduleManager(), manager);

    files.serve("/views/news.xml", descriptor({{"news", "News", "pkg/news.module", "/m/news.module"}}));
    files.serve("/m/news.module", "module bytes");
    const os::kernel::action::IActionPtr action = manager->loadObject("/views/news", "test/module/NewsView");
    ASSERT_TRUE(moduletest::waitUntil([&] { return !action->result().isNullish() || !action->fault().isNullish(); }))
        << action->fault().toString().toStdString();
    EXPECT_TRUE(action->result().is<moduletest::NewsView>());
    // The module's loader is kept where the kernel's loaders are.
    EXPECT_EQ(controller->loaderList->length(), 1);
}

} // namespace
