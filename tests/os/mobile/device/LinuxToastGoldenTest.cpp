// The toast a native toast call shows on Linux, compared with a golden image
// in tests/os/mobile/golden. It draws text, so it runs on the GUI main of
// the layers above the device layer.

#include "os/device/DeviceClasses.h"
#include "os/device/extension/android/toast/ToastContext.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/window/Notice.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Application.h"
#include "tk/core/Stage.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Fonts.h"

namespace {

using os::device::extension::android::toast::ToastContext;
using os::ui::window::Notice;

// SetUp() puts a one-application stage under the pop-up layer and runs a frame, so a test starts
// from a stage already laid out. If an assertion fails in SetUp(), googletest skips the test body
// but still calls TearDown().
struct LinuxToastGolden : uitest::UiTest {
    // Members are destroyed in reverse order, so the stage goes before this clock.
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        os::device::registerDeviceClasses();
        // The golden image holds drawn text, so without this font family a comparison would say
        // nothing about the toast.
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
        runOn(kerneltest::platform("linux"));
        loadContext();
        stage = std::make_unique<tk::Stage>(QSizeF(240, 160), 1);
        auto application = rt::make<tk::Application>();
        application->setPercentWidth(100);
        application->setPercentHeight(100);
        stage->root()->addChild(application);
        frame();
    }
    void TearDown() override
    {
        // The pop-up manager is a singleton that outlives the fixture, so a notice left in it
        // would be counted by the next test.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        uitest::UiTest::TearDown();
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
};

TEST_F(LinuxToastGolden, ALongToastShowsTheAppsNoticeForItsLongDelay)
{
    const auto toast = std::dynamic_pointer_cast<ToastContext>(
        os::kernel::Kernel::extensionManager()->getContext(ToastContext::TOAST));
    ASSERT_TRUE(toast);
    toast->showToastMessage(QString::fromUtf8("好"), true);
    // One frame passes before the picture is taken, so that the notice is laid out and drawn.
    frame();
    const auto popUps = tk::PopUpManager::getInstance().popUps();
    ASSERT_EQ(popUps.size(), 1u);
    const auto notice = std::dynamic_pointer_cast<Notice>(popUps.front());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message(), QString::fromUtf8("好"));
    EXPECT_EQ(notice->duration(), Notice::LONG_DELAY);
    // Compared before the second toast is shown, so the picture holds a single notice.
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"), stage->renderToImage(),
                                    QStringLiteral("linux_toast"));

    // Without the second argument the toast is short. No frame is run here: the new notice must be
    // in the list at once, or back() would still be the long one and the check would fail.
    toast->showToastMessage(QStringLiteral("short"));
    EXPECT_EQ(std::dynamic_pointer_cast<Notice>(tk::PopUpManager::getInstance().popUps().back())->duration(),
              Notice::SHORT_DELAY);
}

} // namespace
