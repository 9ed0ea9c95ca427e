/*
 * Drives a SoundRecordingView through press, elapsed time and release, and checks which of two
 * outcomes follows: a notice for a take that is too short, or a RECORD_COMPLETE event carrying the
 * stored clip. A listener added in SetUp gathers those events in completed, while noticeMessages()
 * shows the other outcome, so each test checks both. Length is set by advancing the test clock,
 * not by waiting.
 */
#include "qiv/vesk/comment/view/SoundRecordingView.h"

#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/media/MediaManager.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "rt/storage/File.h"
#include "tk/text/Label.h"

namespace {

using qiv::vesk::comment::view::SoundRecordingView;

// A recorder over the device's media manager, timed on the fixture's test
// clock; the test hands over the recording as the device layer does, inside
// the release.
struct SoundRecordingViewTest : veskest::VeskTest {
    std::shared_ptr<SoundRecordingView> recorder = rt::make<SoundRecordingView>();
    QList<std::shared_ptr<os::kernel::event::ActionEvent>> completed;
    rt::FilePtr recorded;

    void SetUp() override
    {
        VeskTest::SetUp();
        controller->setDomain(QStringLiteral("vesk"));
        recorder->setPath(QStringLiteral("/broadcast"));
        recorder->setMediaManager(os::device::Device::mediaManager());
        application->addElement(recorder);
        settle();
        recorder->addEventListener(SoundRecordingView::RECORD_COMPLETE,
                                   rt::Listener::function([this](const rt::EventPtr& e) {
                                       // The cast is unchecked and relies on the view raising this
                                       // event as an ActionEvent, whose data and context are read
                                       // later.
                                       completed << std::static_pointer_cast<os::kernel::event::ActionEvent>(e);
                                   }));
    }
    void TearDown() override
    {
        recorder.reset();
        VeskTest::TearDown();
    }
    // Plays one whole take of the given length. The clock must advance between press and release,
    // since that gap is the recording's length, and the label is checked on both sides of it.
    void record(std::int64_t ms)
    {
        recorder->press();
        EXPECT_EQ(recorder->stateLabel()->text(), SoundRecordingView::END_TEXT);
        clock.advance(ms);
        recorded = rt::File::create(os::device::Device::fileManager()->userDirectory()->nativePath() +
                                    QStringLiteral("/SND1.wav"));
        recorded->write("RIFF-clip");
        // Sent through the same media manager the view was given in SetUp, and before release(),
        // so the clip is already there when the take ends.
        os::device::Device::mediaManager()->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(
            os::ui::media::MediaManager::MICROPHONE_COMPLETE, rt::Value(recorded)));
        recorder->release();
        EXPECT_EQ(recorder->stateLabel()->text(), SoundRecordingView::READY_TEXT);
        settle();
    }
};

TEST_F(SoundRecordingViewTest, AShortRecordingIsDroppedWithAToast)
{
    // 900 ms is just under a second: a clip was delivered, yet no event may follow.
    record(900);
    EXPECT_TRUE(completed.isEmpty());
    EXPECT_EQ(noticeMessages(), QStringList{SoundRecordingView::TOO_SHORT});
    EXPECT_FALSE(recorder->recording());
}

TEST_F(SoundRecordingViewTest, ATapWithoutAnyClipStillEarnsTheToast)
{
    // Avoids record() because that would deliver a clip; here the view reaches release with none.
    recorder->press();
    clock.advance(300);
    recorder->release();
    settle();
    EXPECT_EQ(noticeMessages(), QStringList{SoundRecordingView::TOO_SHORT});
    EXPECT_TRUE(completed.isEmpty());
}

TEST_F(SoundRecordingViewTest, ARecordingOfASecondOrMoreIsCopiedUnderThePathAndRaised)
{
    record(1200);
    ASSERT_EQ(completed.size(), 1);
    const auto file = completed[0]->data().as<rt::File>();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->exists());
    EXPECT_EQ(file->read(), "RIFF-clip");
    // The clip was written to the user directory, so this path shows the copy: the view's
    // "/broadcast" below the share folder, with the file name kept.
    EXPECT_EQ(file->nativePath(), storage.path() + QStringLiteral("/vesk/vesk/share/broadcast/SND1.wav"));
    const rt::Value context = completed[0]->context();
    EXPECT_EQ(context.get("fileName").toString(), QStringLiteral("SND1.wav"));
    // Whole seconds: 1200 ms gives 1, and the label reads 00:00:01.
    EXPECT_EQ(context.get("during").toNumber(), 1);
    EXPECT_EQ(context.get("duringlabel").toString(), QStringLiteral("00:00:01"));
    EXPECT_TRUE(noticeMessages().isEmpty());
}

} // namespace
