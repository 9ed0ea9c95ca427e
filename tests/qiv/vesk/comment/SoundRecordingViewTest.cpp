#include "qiv/vesk/comment/view/SoundRecordingView.h"

#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/media/MediaManager.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "rt/storage/File.h"
#include "tk/text/Label.h"

namespace {

using qiv::vesk::comment::view::SoundRecordingView;

// A recorder over the media manager, timed on the fixture's test clock; the
// test hands over the recording as the device layer does.
struct SoundRecordingViewTest : veskest::VeskTest {
    std::shared_ptr<SoundRecordingView> recorder = rt::make<SoundRecordingView>();
    QList<std::shared_ptr<os::kernel::event::ActionEvent>> completed;
    rt::FilePtr recorded;

    void SetUp() override
    {
        VeskTest::SetUp();
        recorder->setPath(QStringLiteral("/broadcast"));
        application->addElement(recorder);
        settle();
        recorder->addEventListener(SoundRecordingView::RECORD_COMPLETE,
                                   rt::Listener::function([this](const rt::EventPtr& e) {
                                       completed << std::static_pointer_cast<os::kernel::event::ActionEvent>(e);
                                   }));
    }
    void TearDown() override
    {
        recorder.reset();
        VeskTest::TearDown();
    }
    void record(std::int64_t ms)
    {
        recorder->startRecording();
        EXPECT_EQ(recorder->recordLabel()->text(), SoundRecordingView::RELEASE);
        clock.advance(ms);
        recorded = rt::File::create(os::device::Device::fileManager()->userDirectory()->nativePath() +
                                    QStringLiteral("/SND1.wav"));
        recorded->write("RIFF-clip");
        os::device::Device::mediaManager()->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(
            os::ui::media::MediaManager::MICROPHONE_COMPLETE, rt::Value(recorded)));
        recorder->stopRecording();
        EXPECT_EQ(recorder->recordLabel()->text(), SoundRecordingView::PRESS);
    }
};

TEST_F(SoundRecordingViewTest, AShortRecordingIsDroppedWithAToast)
{
    record(900);
    EXPECT_TRUE(completed.isEmpty());
    EXPECT_EQ(noticeMessages(), QStringList{SoundRecordingView::TOO_SHORT});
    EXPECT_FALSE(recorded->exists());
    EXPECT_FALSE(recorder->recording());
}

TEST_F(SoundRecordingViewTest, ARecordingOfASecondOrMoreIsStoredUnderThePathAndRaised)
{
    record(1200);
    ASSERT_EQ(completed.size(), 1);
    const auto file = completed[0]->data().as<rt::File>();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->exists());
    EXPECT_EQ(file->parent()->nativePath(),
              os::device::Device::fileManager()->userDirectory()->nativePath() + QStringLiteral("/broadcast"));
    EXPECT_EQ(file->read(), "RIFF-clip");
    EXPECT_FALSE(recorded->exists()) << "moved, not copied";
    const rt::Value context = completed[0]->context();
    EXPECT_EQ(context.get("fileName").toString(), file->name());
    EXPECT_EQ(context.get("during").toNumber(), 1);
    EXPECT_EQ(context.get("duringlabel").toString(), SoundRecordingView::durationLabel(1));
    EXPECT_TRUE(noticeMessages().isEmpty());
}

} // namespace
