/*
 * Tests the extension manager that the kernel hands out once a Linux platform is set and its
 * context is loaded. The fixture casts that manager to its native type and installs a recording
 * URL opener, so a test can read back which requests went out. From the manager the tests go to
 * its system context, and from there to the desktop delegate behind it. The last test loads the
 * context again for Android, where asking for the system context throws.
 */
#include "os/device/extension/NativeExtensionManager.h"

#include "../DeviceTestSupport.h"
#include "os/device/extension/SystemContext.h"
#include "os/device/extension/system/DesktopExtensionContext.h"
#include "os/kernel/Kernel.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/SharedObject.h"
#include "support/RecordingUrlOpener.h"

namespace {

using os::device::extension::NativeExtensionManager;
using os::device::extension::SystemContext;

// The extension manager the runtime makes on a Linux desktop.
struct NativeExtensionManagerTest : devicetest::DeviceTest {
    // The platform has to be set before loadContext(), as the manager is looked up for the
    // platform in force. A failed assertion here keeps the test body from running on a null
    // manager.
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("linux"));
        loadContext();
        manager = std::dynamic_pointer_cast<NativeExtensionManager>(os::kernel::Kernel::extensionManager());
        ASSERT_TRUE(manager);
    }

    std::shared_ptr<NativeExtensionManager> manager;
    testsupport::RecordingUrlOpener::Installed opener;
};

TEST_F(NativeExtensionManagerTest, TheSystemContextIsMadeOnceOverTheDesktopDelegate)
{
    const auto system = manager->systemContext();
    ASSERT_TRUE(system);
    EXPECT_EQ(manager->systemContext(), system);
    EXPECT_EQ(manager->getContext(QStringLiteral("system")), system);
    const auto context = std::dynamic_pointer_cast<SystemContext>(system);
    ASSERT_TRUE(context);
    const auto delegate =
        std::dynamic_pointer_cast<os::device::extension::system::DesktopExtensionContext>(context->delegate());
    ASSERT_TRUE(delegate);
    EXPECT_EQ(delegate->extension(), QStringLiteral("os.device.extension.system"));
    EXPECT_EQ(delegate->type(), QStringLiteral("system"));

    // A call without a name means os.device.extension. Each name gets one extension that is kept:
    // "x.y" gives the same object twice, and that object has no system context.
    EXPECT_EQ(manager->getExtension(), manager->getExtension(QStringLiteral("os.device.extension")));
    const auto other = manager->getExtension(QStringLiteral("x.y"));
    EXPECT_NE(other, manager->getExtension());
    EXPECT_EQ(manager->getExtension(QStringLiteral("x.y")), other);
    EXPECT_FALSE(other->getContext(QStringLiteral("system")));
    EXPECT_TRUE(manager->contactContext());
}

TEST_F(NativeExtensionManagerTest, OpensTheAddressWithItsDataEncodedInTheQuery)
{
    const auto system = manager->systemContext();
    const auto data = rt::PlainObject::create();
    data->set(QStringLiteral("a"), QStringLiteral("1&b=2"));
    data->set(QStringLiteral("c"), QStringLiteral("é"));
    // The value "1&b=2" has to stay one parameter, so & and = become %26 and %3D; left as they
    // are, the query would read as a=1 and b=2. The é goes out as its two UTF-8 bytes, C3 A9.
    EXPECT_TRUE(system->open(QStringLiteral("http://h/p"), rt::Value(data)).toBoolean());
    EXPECT_TRUE(system->open(QStringLiteral("tel:100")).toBoolean());
    EXPECT_EQ(opener->opened, QStringList({QStringLiteral("GET http://h/p?a=1%26b%3D2&c=%C3%A9 _blank"),
                                           QStringLiteral("GET tel:100 _blank")}));

    // An opener that refuses and no opener at all both end in an IOError, not in a false answer.
    opener->answer = false;
    EXPECT_THROW(system->open(QStringLiteral("http://h/p")), rt::IOError);
    rt::SystemUrlOpener::install(nullptr);
    EXPECT_THROW(system->open(QStringLiteral("http://h/p")), rt::IOError);
}

TEST_F(NativeExtensionManagerTest, CallsTheDesktopCannotServeAnswerFalseOrZero)
{
    const auto system = manager->systemContext();
    EXPECT_FALSE(system->close(QStringLiteral("view")).toBoolean());
    EXPECT_FALSE(system->scheduleLocalNotification(QStringLiteral("t"), 1000));
    EXPECT_FALSE(system->presentLocalNotificationNow(QStringLiteral("t")));
    EXPECT_FALSE(system->cancelAllLocalNotifications());
    EXPECT_EQ(system->getApplicationIconBadgeNumber(), 0);
    EXPECT_FALSE(system->setApplicationIconBadgeNumber(3));
}

TEST_F(NativeExtensionManagerTest, WithoutADelegateForTheSystemNoContextIsMadeOrKept)
{
    runOn(kerneltest::platform("android"));
    loadContext();
    const auto android = os::kernel::Kernel::extensionManager();
    ASSERT_TRUE(android);
    // The Android delegate lives outside the program.
    EXPECT_THROW(android->systemContext(), rt::ClassNotFoundError);
    // Asked twice on purpose: the failed first try must leave nothing behind that the second could
    // return.
    EXPECT_THROW(android->systemContext(), rt::ClassNotFoundError);
}

} // namespace
