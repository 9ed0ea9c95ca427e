// The chat bar's two panes on the test clock: the press-and-hold recorder
// (the length counted by its timer field, a release anywhere ending it, a
// dropped recording leaving no clip) and the media grid (each tap acts,
// only its own camera or gallery result is taken, copies into the chat
// folder, the picker's choice).
#include "os/ui/collaboration/ChatBarTestSupport.h"
#include "os/ui/collaboration/chat/view/MediaTileList.h"
#include "os/ui/collaboration/chat/view/SoundRecordingView.h"
#include "os/ui/collaboration/file/view/FileListView.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/TimerField.h"
#include "rt/collections/ArrayList.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

using os::kernel::event::ActionEvent;
using os::ui::collaboration::chat::view::MediaTileList;
using os::ui::collaboration::chat::view::SoundRecordingView;
using os::ui::media::MediaManager;

namespace {

// Collects what a component dispatches, in order: the type strings for whole-sequence checks, and
// the events themselves for their data and context. The listener captures this, so a Heard has to
// stay where it was built; a copy would still write into the first one. The cast to ActionEvent is
// unchecked, so subscribe it just to types that are dispatched as ActionEvents.
struct Heard {
    QStringList types;
    std::vector<std::shared_ptr<ActionEvent>> events;
    rt::Listener listener = rt::Listener::function([this](const rt::EventPtr& event) {
        types << event->type();
        events.push_back(std::static_pointer_cast<ActionEvent>(event));
    });
    template <class Source>
    void on(Source& source, std::initializer_list<QString> typesHeard)
    {
        for (const QString& type : typesHeard)
            source.addEventListener(type, listener);
    }
};

// Puts one recorder in a 200-high pane along the bottom of the application, which leaves the upper
// part of the stage free for releases outside the pane. The media double shows whether the
// microphone is on, how often it was started and which clip it last made.
struct RecorderTest : test::chatbar::ChatBarTest {
    std::shared_ptr<SoundRecordingView> recorder = rt::make<SoundRecordingView>();
    Heard heard;

    void SetUp() override
    {
        // The base fixture sets itself up before its media and application are used below.
        ChatBarTest::SetUp();
        recorder->setMediaManager(media);
        recorder->setPercentWidth(100);
        recorder->setHeight(200);
        recorder->setBottom(0);
        application->addElement(recorder);
        // Listening starts before the first press, so the sequences compared in the tests are
        // complete from the first event.
        heard.on(*recorder, {SoundRecordingView::START_RECODING, SoundRecordingView::END_RECODING,
                             SoundRecordingView::RECORD_COMPLETE});
        frame();
    }
};

// A take counts in whole seconds, rounded down: 900 ms gives none and is refused, 1500 ms gives 1,
// and 75000 ms gives 75, labelled 00:01:15. A refused take still announces its start and its end,
// but no completion.
TEST_F(RecorderTest, TheTimerFieldMeasuresTheClipAndOnlyASecondOrMoreIsKept)
{
    struct Case {
        std::int64_t heldMs;
        int during;
        const char* label;
    };
    // The first case carries -1 and a null label because it yields no clip; the null label selects
    // the short branch below, and the -1 is never compared.
    for (const Case& c : {Case{900, -1, nullptr}, Case{1500, 1, "00:00:01"}, Case{75000, 75, "00:01:15"}}) {
        SCOPED_TRACE(c.heldMs);
        heard.types.clear();
        heard.events.clear();
        // The "too short" notice of the 900 ms case would otherwise still be up when the 1500 ms
        // case expects no notices.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        press(*recorder->recordBtn());
        EXPECT_EQ(recorder->currentState(), SoundRecordingView::VOICE_END);
        EXPECT_EQ(recorder->stateLabel()->text(), QStringLiteral("松开结束"));
        EXPECT_TRUE(media->microphoneOn);
        // The test clock stands in for the time the button is held, so the length is exact and the
        // test does not wait.
        clock.advance(c.heldMs);
        release(*recorder->recordBtn());
        EXPECT_FALSE(media->microphoneOn);
        EXPECT_EQ(recorder->stateLabel()->text(), QStringLiteral("按住说话"));
        frame();
        // A null label marks the case that is too short: one notice, and the event list ends at
        // endRecoding.
        if (!c.label) {
            EXPECT_EQ(notices(), QStringList{QStringLiteral("录音时间太短")});
            EXPECT_EQ(heard.types, (QStringList{"startRecoding", "endRecoding"}));
            continue;
        }
        EXPECT_TRUE(notices().isEmpty());
        // A fatal check, since the lines below take the last event to be the completion.
        ASSERT_EQ(heard.types, (QStringList{"startRecoding", "endRecoding", "recordComplete"}));
        const auto& complete = heard.events.back();
        const rt::FilePtr copy = complete->data().as<rt::File>();
        ASSERT_TRUE(copy);
        // The event hands over a copy in the signed-in user's chat folder, not the device's own
        // clip. The copy keeps the clip's name and must match it byte for byte.
        EXPECT_EQ(copy->nativePath(), storage.path() + QStringLiteral("/vesk/demo/chat/") + media->lastClip->name());
        EXPECT_EQ(copy->read(), media->lastClip->read());
        EXPECT_EQ(complete->context().get("fileName").toString(), media->lastClip->name());
        // The length travels twice in the context: as a number of seconds, and as a label in
        // hours, minutes and seconds, so 75 goes with 00:01:15.
        EXPECT_EQ(complete->context().get("during").toNumber(), c.during);
        EXPECT_EQ(complete->context().get("duringlabel").toString(), QString::fromLatin1(c.label));
    }
}

// The end of a recording hangs on the stage's mouse-up and not just on the button's. If it hung on
// the button alone, a finger that slid off would leave the microphone on.
TEST_F(RecorderTest, ALiftedFingerEndsTheRecordingWhereverItIs)
{
    press(*recorder->recordBtn());
    clock.advance(2500);
    stage->mouseUp(10, 10); // far above the pane
    EXPECT_FALSE(media->microphoneOn);
    EXPECT_FALSE(recorder->recording());
    frame();
    EXPECT_EQ(heard.types, (QStringList{"startRecoding", "endRecoding", "recordComplete"}));
    // 2500 ms held is 2 whole seconds; the half second is dropped.
    EXPECT_EQ(heard.events.back()->context().get("during").toNumber(), 2);

    // A finger that slid onto the button: its release alone.
    heard.types.clear();
    // No press came before this release, so it announces an end but no start and no clip, and the
    // start count stays at the 1 of the first take.
    release(*recorder->recordBtn());
    frame();
    EXPECT_EQ(heard.types, QStringList{"endRecoding"});
    EXPECT_EQ(media->starts, 1);
}

// A press while a take is running drops that take and starts a new one. The length restarts as
// well: 3000 ms and then 1500 ms give 1 second, not 4.
TEST_F(RecorderTest, ASecondPressStartsAfresh)
{
    press(*recorder->recordBtn());
    clock.advance(3000);
    press(*recorder->recordBtn());
    EXPECT_EQ(media->starts, 2);
    EXPECT_TRUE(media->microphoneOn);
    // Checked before the second release, while the last clip is still that of the dropped take.
    EXPECT_FALSE(media->lastClip->exists()) << "the first take is dropped";
    clock.advance(1500);
    release(*recorder->recordBtn());
    frame();
    // Two starts yield one completion, because the dropped take never reports one.
    ASSERT_EQ(heard.types.count("recordComplete"), 1);
    EXPECT_EQ(heard.events.back()->context().get("during").toNumber(), 1);
}

// Taking the pane off the application in mid-recording stops the microphone, deletes the clip,
// halts the timer field and returns the view to its ready state. The end is announced, but 4
// seconds of sound are not offered as a clip.
TEST_F(RecorderTest, ARecordingDroppedWithItsPaneLeavesNoClip)
{
    press(*recorder->recordBtn());
    clock.advance(4000);
    application->removeElement(recorder);
    EXPECT_FALSE(media->microphoneOn);
    ASSERT_TRUE(media->lastClip);
    EXPECT_FALSE(media->lastClip->exists());
    EXPECT_FALSE(recorder->timerField()->counting());
    // The finger lifts after the pane has gone. This must not announce a second end or complete
    // the dropped take, as the event list below shows.
    stage->mouseUp(10, 10);
    frame();
    EXPECT_EQ(heard.types, (QStringList{"startRecoding", "endRecoding"}));
    EXPECT_EQ(recorder->currentState(), SoundRecordingView::VOICE_READY);
}

// This recorder is never added to the application, so no removal can stop it; letting go of the
// last reference has to. The media manager outlives it and can still be asked about the microphone
// and the clip.
TEST_F(RecorderTest, ARecorderGoneMidRecordingLeavesTheMicrophoneOff)
{
    auto alone = rt::make<SoundRecordingView>();
    alone->setMediaManager(media);
    alone->press();
    EXPECT_TRUE(media->microphoneOn);
    alone.reset();
    EXPECT_FALSE(media->microphoneOn);
    ASSERT_TRUE(media->lastClip);
    EXPECT_FALSE(media->lastClip->exists());
}

// Puts the media grid with the chat's entries at the bottom of the application and listens to its
// three outcomes: published, failed and call. The media double records camera and gallery requests
// and lets a test deliver a result under a chosen token.
struct GridTest : test::chatbar::ChatBarTest {
    std::shared_ptr<MediaTileList> grid = rt::make<MediaTileList>();
    Heard heard;

    void SetUp() override
    {
        ChatBarTest::SetUp();
        grid->setMediaManager(media);
        grid->setMediaTypes(MediaTileList::chatEntries());
        grid->setPercentWidth(100);
        grid->setHeight(200);
        grid->setBottom(0);
        application->addElement(grid);
        heard.on(*grid, {MediaTileList::MEDIA_PUBLISHED, MediaTileList::MEDIA_PUBLISHED_FAILED, MediaTileList::CALL});
        frame();
    }
    // Gives null when there is no such tile or it is not a UIComponent. With the chat's entries, 0
    // takes a picture, 1 takes a video, 2 opens the gallery and 3 opens the file picker.
    std::shared_ptr<tk::UIComponent> tile(int index) const
    {
        return std::dynamic_pointer_cast<tk::UIComponent>(grid->dataGroup()->getElementAt(index));
    }
};

TEST_F(GridTest, EveryTapActsAndTheSelectionIsCleared)
{
    // Checks the last tile used here before tiles are dereferenced.
    ASSERT_TRUE(tile(3));
    // The same tile is tapped twice on purpose. If it stayed selected, the second tap would change
    // no selection and open no second camera; clearing the index to -1 makes each tap count.
    tap(*tile(0));
    tap(*tile(0));
    EXPECT_EQ(media->cameras, (QStringList{"image", "image"}));
    tap(*tile(1));
    EXPECT_EQ(media->cameras.last(), QStringLiteral("video"));
    tap(*tile(2));
    EXPECT_EQ(media->galleries, 1);
    EXPECT_EQ(grid->selectedIndex(), -1);

    // An entry of an unknown type does nothing: the cameras stay at 3 (image, image, video) and
    // the gallery at 1. The single "call" heard further down shows that it dispatched nothing
    // either.
    grid->choose(rt::Value(rt::PlainObject::create({{"type", rt::Value("unknown")}})));
    EXPECT_EQ(media->cameras.size(), 3);
    EXPECT_EQ(media->galleries, 1);
    const auto call = rt::Value(rt::PlainObject::create({{"type", rt::Value("videoCall")}}));
    grid->choose(call);
    ASSERT_EQ(heard.types, QStringList{"call"});
    // A call entry is passed on as the very value that was chosen, not as a copy.
    EXPECT_TRUE(heard.events[0]->data().strictEquals(call));
}

// The media manager is shared between screens, so each result carries the token of its request.
// The grid takes a result only while it waits and only under its own token.
TEST_F(GridTest, OnlyItsOwnResultIsCopiedIntoTheChatFolder)
{
    tap(*tile(0));
    const int mine = media->requestToken();
    // Adding 7 merely makes a token that differs from the grid's. The result must be ignored
    // without ending the wait, or the grid's own picture would be lost.
    media->deliver(MediaManager::CAMERA_COMPLETE, picture(QStringLiteral("other.jpg")), mine + 7);
    frame();
    EXPECT_TRUE(heard.types.isEmpty()) << "another screen's result";
    EXPECT_TRUE(grid->waiting());

    media->deliver(MediaManager::CAMERA_COMPLETE, picture(QStringLiteral("IMG_0001.jpg")), mine);
    // The wait ends as soon as the result is delivered, while the published event is checked after
    // a frame.
    EXPECT_FALSE(grid->waiting());
    frame();
    ASSERT_EQ(heard.types, QStringList{"mediaPublished"});
    const rt::FilePtr copy = heard.events[0]->data().as<rt::File>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->nativePath(), storage.path() + QStringLiteral("/vesk/demo/chat/IMG_0001.jpg"));
    EXPECT_EQ(heard.events[0]->context().toString(), QStringLiteral("image"));
    EXPECT_TRUE(QFile::exists(storage.path() + QStringLiteral("/device/IMG_0001.jpg"))) << "the original stays";

    // The wait is over: a second result of that request is not taken either.
    media->deliver(MediaManager::GALLERY_COMPLETE, picture(QStringLiteral("late.jpg")), mine);
    frame();
    EXPECT_EQ(heard.types.size(), 1);
    EXPECT_FALSE(stored(QStringLiteral("vesk/demo/chat/late.jpg")));
}

// Two ways a gallery request yields no file: the pane is removed before the answer comes, or the
// target folder is refused.
TEST_F(GridTest, AWaitEndsWhenThePaneGoesAndARefusedCopyFails)
{
    tap(*tile(2));
    // The token is kept from before the removal, so the late result matches in everything except
    // that the grid no longer waits.
    const int cancelled = media->requestToken();
    application->removeElement(grid);
    media->deliver(MediaManager::GALLERY_COMPLETE, picture(QStringLiteral("a.jpg")), cancelled);
    frame();
    EXPECT_TRUE(heard.types.isEmpty());

    application->addElement(grid);
    frame();
    // Joined to the user's folder vesk/demo, this path climbs out to vesk/elsewhere. The copy is
    // refused, the failure event is dispatched and no file appears there.
    grid->setFilePath(QStringLiteral("/../elsewhere"));
    tap(*tile(2));
    media->deliver(MediaManager::GALLERY_COMPLETE, picture(QStringLiteral("b.jpg")), media->requestToken());
    frame();
    EXPECT_EQ(heard.types, QStringList{"mediaPublishedFailed"});
    EXPECT_FALSE(QFile::exists(storage.path() + QStringLiteral("/vesk/elsewhere/b.jpg")));
}

// Confirming the picker with nothing chosen still publishes, with the context "file" and a list of
// length 0 rather than null.
TEST_F(GridTest, ThePickerConfirmedWithoutRowsPublishesAnEmptyCollection)
{
    tap(*tile(3));
    const auto picker = navigator->selectedView().as<os::ui::collaboration::file::view::FileListView>();
    ASSERT_TRUE(picker);
    // The picker covers the conversation, and the grid with it.
    application->removeElement(grid);
    clock.advance(1000);
    frame();
    // The grid is off the application by now, and the choice must still reach its listeners. A
    // gallery wait, by contrast, ends with the removal.
    tap(*picker->actionBtn());
    ASSERT_EQ(heard.types, QStringList{"mediaPublished"});
    EXPECT_EQ(heard.events[0]->context().toString(), QStringLiteral("file"));
    const auto rows = heard.events[0]->data().as<rt::ArrayList>();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->length(), 0);
}

} // namespace
