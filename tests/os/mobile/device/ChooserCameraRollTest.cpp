// The desktop's camera roll: the file chooser over the user's pictures, the
// first ticked picture the pick. The chooser lays out text, so it runs on the
// GUI main of the layers above the device layer.
#include "os/device/media/ChooserCameraRoll.h"

#include "os/device/Device.h"
#include "os/device/DeviceTestSupport.h"
#include "os/device/media/DeviceMediaManager.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/file/view/FileListView.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Navigator.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/File.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"

namespace {

using os::device::Device;
using os::device::media::ChooserCameraRoll;
using os::device::media::DeviceMediaManager;
using os::ui::control::file::view::FileListView;
using os::ui::control::file::vo::FileSelectionVO;

// Lets the camera roll open its file chooser in a navigator and checks which picture comes back.
// SetUp() registers the navigator as the application's view, installs the chooser as the provider
// and listens for GALLERY_COMPLETE. A test writes files into the user's directory, gets the
// chooser from browse(), ticks rows with choose() and runs frame(); a pick then shows up in
// `heard` as the file's name and content.
struct ChooserCameraRollTest : devicetest::DeviceTest {
    // Moves only when frame() advances it, so the test decides when deferred calls run.
    rt::TestClock clock;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();
    QStringList heard;

    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("linux"));
        controller = rt::make<os::ui::mvc::ApplicationController>(
            rt::Value::null(), rt::toValue(rt::make<os::ui::application::ApplicationModel>()));
        controller->setName(QStringLiteral("vesk"));
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
        // The name must be the same here and in setTarget(): it ties the navigator to the place
        // where the chooser is opened.
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
        ChooserCameraRoll::install();
        const auto manager = DeviceMediaManager::getInstance();
        manager->addEventListener(
            DeviceMediaManager::GALLERY_COMPLETE, rt::Listener::function([this](const rt::EventPtr& e) {
                const auto file = std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().as<rt::File>();
                // Reads the file while the event is handled, so the entry shows that the delivered
                // file has the right content and not just the right name.
                heard << file->name() + u' ' + QString::fromUtf8(file->read());
            }));
    }
    void TearDown() override
    {
        // The provider is static and would outlive the test, so it is cleared here; the controller
        // goes before the base class takes its set-up down.
        os::device::media::CameraRoll::setProvider({});
        controller.reset();
        DeviceTest::TearDown();
    }
    // Finishes open layout, runs one update of deferred calls, then lays out what those calls
    // changed, so a newly opened view is ready to use.
    void frame()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        tk::LayoutManager::getInstance().validateNow();
    }
    // Returns null when the selected view is not the chooser, so the tests assert the result
    // before they use it.
    std::shared_ptr<FileListView> browse()
    {
        DeviceMediaManager::getInstance()->browseGallery();
        frame();
        return navigator->selectedView().as<FileListView>();
    }
    // Ticks the rows of these names and taps the chooser's action button.
    static void choose(const FileListView& view, const QStringList& names)
    {
        for (int i = 0; i < view.fileList()->length(); ++i) {
            const auto row = view.fileList()->getItemAt(i).as<FileSelectionVO>();
            // Sets each row either way, so a tick left from before is removed when its name is not
            // in the list.
            row->setSelected(names.contains(row->file()->name()));
        }
        // The click is only dispatched; the caller runs frame() before it looks at the outcome.
        view.actionBtn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    }
};

TEST_F(ChooserCameraRollTest, TheFirstTickedPictureIsCopiedAndNoneIsACancel)
{
    const QString pictures = Device::fileManager()->userDirectory()->nativePath();
    rt::File(pictures + QStringLiteral("/SND1.wav")).write("sound");
    rt::File(pictures + QStringLiteral("/a.jpg")).write("picture a");
    rt::File(pictures + QStringLiteral("/b.png")).write("picture b");

    auto view = browse();
    ASSERT_TRUE(view);
    // The recording is listed next to the two pictures, so it can be ticked too and has to be
    // passed over later.
    ASSERT_EQ(view->fileList()->length(), 3);
    // The list order decides which ticked picture is first.
    QString first;
    // Takes the first name that is not a recording, whatever order the directory gives: with a.jpg
    // ahead of b.png the expected entry is "a.jpg picture a", otherwise "b.png picture b".
    for (int i = 0; i < view->fileList()->length() && first.isEmpty(); ++i)
        if (const QString name = view->fileList()->getItemAt(i).as<FileSelectionVO>()->file()->name();
            !name.endsWith(QStringLiteral(".wav")))
            first = name;
    // Ticks all three, the recording included. The order of the names passed here has no effect,
    // as choose() walks the rows.
    choose(*view, {QStringLiteral("SND1.wav"), QStringLiteral("b.png"), QStringLiteral("a.jpg")});
    frame();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0], first + (first == QStringLiteral("a.jpg") ? " picture a" : " picture b"));
    // The chooser has closed itself after the pick.
    EXPECT_FALSE(navigator->selectedView().as<FileListView>());
    // The original must still be there: the pick hands over a copy and does not move the file.
    EXPECT_TRUE(QFile::exists(pictures + QStringLiteral("/a.jpg")));

    // Only a recording ticked: no pick, nothing raised.
    heard.clear();
    view = browse();
    ASSERT_TRUE(view);
    // The tick is a valid choice in the chooser, but no picture is among the ticked files, so the
    // result is the same as a cancel.
    choose(*view, {QStringLiteral("SND1.wav")});
    frame();
    EXPECT_TRUE(heard.isEmpty());
}

} // namespace
