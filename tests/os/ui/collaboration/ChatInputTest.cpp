// The chat input bar: its controller's send items, the state each trigger
// leads to (with the field's focus and the steps that wait a frame), what
// the bar sends and passes on, a recording dropped with its pane, and the
// bar's look in its main states.
#include "os/ui/collaboration/chat/view/ChatInput.h"

#include "os/ui/collaboration/ChatBarTestSupport.h"
#include "os/ui/collaboration/chat/ChatEditManager.h"
#include "os/ui/collaboration/chat/ChatInputController.h"
#include "os/ui/collaboration/chat/view/MediaTileList.h"
#include "os/ui/collaboration/chat/view/SoundRecordingView.h"
#include "os/ui/collaboration/file/vo/FileSelectionVO.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/display/SoftKeyboardArea.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"

#include <functional>

using os::kernel::event::ActionEvent;
using os::ui::collaboration::chat::ChatEditManager;
using os::ui::collaboration::chat::ChatInputController;
using os::ui::collaboration::chat::view::ChatInput;
using os::ui::collaboration::chat::view::MediaTileList;
using os::ui::collaboration::chat::view::SoundRecordingView;
using os::ui::collaboration::file::vo::FileSelectionVO;
using os::ui::collaboration::file::vo::UploadFileVO;

namespace {

// Records what a bar or controller raises. The type of each event heard goes into types, but items
// grows on SEND alone, so the two lists do not share indexes: a recording gives four types and one
// item. The listener captures this, so a Sent must stay where it was built and outlive the object
// it listens to.
struct Sent {
    std::vector<std::shared_ptr<UploadFileVO>> items;
    QStringList types;
    rt::Listener listener = rt::Listener::function([this](const rt::EventPtr& event) {
        types << event->type();
        // The static cast is unchecked and relies on SEND being raised as an ActionEvent that
        // carries an UploadFileVO.
        if (event->type() == ChatInputController::SEND)
            items.push_back(std::static_pointer_cast<ActionEvent>(event)->data().as<UploadFileVO>());
    });
};

// Puts one bar at the bottom of the application and listens to it from outside, so sent shows what
// leaves the bar, including the recorder's events that it passes on.
struct ChatInputTest : test::chatbar::ChatBarTest {
    std::shared_ptr<ChatInput> bar;
    Sent sent;

    void SetUp() override
    {
        ChatBarTest::SetUp();
        bar = rt::make<ChatInput>();
        bar->setBottom(0);
        application->addElement(bar);
        for (const QString& type : {ChatInputController::SEND, SoundRecordingView::RECORD_COMPLETE,
                                    SoundRecordingView::START_RECODING, SoundRecordingView::END_RECODING})
            bar->addEventListener(type, sent.listener);
        frame();
    }
    // The test's own hold on the bar is given up before the base fixture takes its surroundings
    // down.
    void TearDown() override
    {
        bar.reset();
        ChatBarTest::TearDown();
    }
    // The null check counts: messageInput() may return nothing, and that is taken as not focused.
    bool fieldFocused() const { return bar->messageInput() && stage->focus() == bar->messageInput().get(); }
    // Reaches a state the way a user does.
    void reach(const QString& state)
    {
        // Cuts a state at its first underscore, so a folded state yields the name of its open
        // pane. This needs base names without an underscore and a MIN_STATE that starts with one.
        // NORMAL matches no branch, so the bar must already be there when NORMAL is asked for.
        const QString base = state.section(u'_', 0, 0);
        if (base == ChatInput::MESSAGE_INPUT)
            bar->arrowTap();
        else if (base == ChatInput::MESSAGE_INPUT_PREPARE)
            bar->markerTap();
        else if (base == ChatInput::SOUND_RECORDING)
            bar->inputModeTap();
        else if (base == ChatInput::MEDIA_INPUT_STATE)
            bar->showTap();
        // The switch to sound recording takes effect a frame after the tap, so the arrow that
        // folds the pane has to wait for it.
        frame();
        if (state.endsWith(ChatInput::MIN_STATE))
            bar->arrowTap();
        frame();
        // A failed ASSERT leaves just this helper. The calling test runs on, in the wrong state,
        // and may report further failures.
        ASSERT_EQ(bar->state(), state);
    }
    // The content is filler of the given length, so an item's type can come from the file name but
    // not from the bytes.
    static rt::FilePtr file(const QString& folder, const QString& name, int size)
    {
        const rt::FilePtr made = rt::File::create(folder + u'/' + name);
        made->write(QByteArray(size, 'f'));
        return made;
    }
};

TEST(ChatInputControllerTest, EachTextClipAndFileBecomesItsOwnSendItem)
{
    QTemporaryDir folder;
    ChatInputController controller;
    Sent sent;
    controller.addEventListener(ChatInputController::SEND, sent.listener);

    // Blank and null text must both be dropped without raising SEND.
    controller.sendTextMessage(QStringLiteral(" \t "));
    controller.sendTextMessage(QString());
    EXPECT_TRUE(sent.items.empty());
    controller.sendTextMessage(QStringLiteral("你好 a"));
    ASSERT_EQ(sent.items.size(), 1u);
    EXPECT_EQ(sent.items[0]->label(), QStringLiteral("文本消息"));
    EXPECT_EQ(sent.items[0]->type(), QStringLiteral("message"));
    // Size counts characters: two Chinese characters, a space and a letter make 4, while the same
    // text takes 8 bytes in UTF-8.
    EXPECT_EQ(sent.items[0]->size(), 4);
    EXPECT_EQ(sent.items[0]->data().toString(), QStringLiteral("你好 a"));
    EXPECT_TRUE(sent.items[0]->url().isEmpty());

    const rt::FilePtr clip = ChatInputTest::file(folder.path(), QStringLiteral("SND1.wav"), 300);
    // A voice item's size is the "during" value, here 7, and not the 300 bytes of the clip.
    controller.sendVoice(rt::Value(clip), rt::Value(rt::PlainObject::create({{"during", rt::Value(7)}})));
    ASSERT_EQ(sent.items.size(), 2u);
    EXPECT_EQ(sent.items[1]->type(), QStringLiteral("voice"));
    EXPECT_EQ(sent.items[1]->size(), 7);
    EXPECT_TRUE(sent.items[1]->name().isEmpty());
    EXPECT_TRUE(sent.items[1]->data().as<rt::File>() == clip);

    // Three picked at once, files and picker rows mixed: one item each, in order.
    const auto row = rt::make<FileSelectionVO>();
    // The upper-case extension checks that the type is found regardless of case: b.WAV must come
    // out as "voice".
    row->setFile(ChatInputTest::file(folder.path(), QStringLiteral("b.WAV"), 20));
    const auto picked = rt::Array::create();
    picked->push(rt::Value(ChatInputTest::file(folder.path(), QStringLiteral("a.jpg"), 10)));
    picked->push(rt::toValue(row));
    picked->push(rt::Value(ChatInputTest::file(folder.path(), QStringLiteral("c.pdf"), 30)));
    controller.sendMedia(rt::Value(rt::ArrayList::create(picked)));
    ASSERT_EQ(sent.items.size(), 5u);
    const QStringList names{"a.jpg", "b.WAV", "c.pdf"};
    const QStringList types{"image", "voice", "file"};
    // Items 0 and 1 are the text and the clip sent above, so the picked files start at index 2.
    // Their sizes 10, 20 and 30 follow from (i + 1) * 10 and would reveal a changed order.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent.items[2 + i]->name(), names[i]);
        EXPECT_EQ(sent.items[2 + i]->type(), types[i]);
        EXPECT_EQ(sent.items[2 + i]->size(), (i + 1) * 10);
    }
    // A value that is not a list, and a list with nothing in it, both add no item; the count stays
    // at 5.
    controller.sendMedia(rt::Value(QStringLiteral("a.jpg")));
    controller.sendMedia(rt::Value(rt::ArrayList::create()));
    EXPECT_EQ(sent.items.size(), 5u);
}

TEST(ChatEditManagerTest, RaisesTheTwoEditModeEvents)
{
    ChatEditManager manager;
    uitest::EventLog log(manager, {"openEditMode", "closeEditMode"});
    manager.openEditMode();
    manager.closeEditMode();
    EXPECT_EQ(log.lines, (QStringList{"openEditMode", "closeEditMode"}));
}

TEST_F(ChatInputTest, EachTriggerLeadsToItsState)
{
    const QString normal = ChatInput::NORMAL, typing = ChatInput::MESSAGE_INPUT,
                  waiting = ChatInput::MESSAGE_INPUT_PREPARE, voice = ChatInput::SOUND_RECORDING,
                  media = ChatInput::MEDIA_INPUT_STATE, voiceMin = voice + ChatInput::MIN_STATE,
                  mediaMin = media + ChatInput::MIN_STATE;
    // The state is checked twice because some changes wait a frame: at holds right after the
    // trigger, after holds one frame later. Focus is compared only at the second point.
    struct Row {
        QString from;
        const char* trigger;
        QString at;    // at once
        QString after; // a frame later
        bool focused;
    };
    // Input mode from normal or typing keeps the state at once and shows the recorder a frame
    // later, while from an open or folded pane it goes straight back to typing with focus. The
    // arrow folds and unfolds a pane, but from normal it starts typing. While the bar waits after
    // the marker, input mode and arrow change nothing; hide brings it back to normal.
    const std::vector<Row> rows{
        {normal, "inputMode", normal, voice, false},
        {typing, "inputMode", typing, voice, false},
        {voice, "inputMode", typing, typing, true},
        {voiceMin, "inputMode", typing, typing, true},
        {media, "inputMode", typing, typing, true},
        {mediaMin, "inputMode", typing, typing, true},
        {waiting, "inputMode", waiting, waiting, false},
        {normal, "show", media, media, false},
        {typing, "show", media, media, false},
        {mediaMin, "show", media, media, false},
        {typing, "arrow", typing, typing, true},
        {normal, "arrow", typing, typing, true},
        {voice, "arrow", voiceMin, voiceMin, false},
        {voiceMin, "arrow", voice, voice, false},
        {media, "arrow", mediaMin, mediaMin, false},
        {mediaMin, "arrow", media, media, false},
        {waiting, "arrow", waiting, waiting, false},
        {normal, "marker", waiting, waiting, false},
        {voice, "keyboardUp", typing, typing, true},
        {normal, "keyboardDown", normal, normal, false},
        {typing, "keyboardDown", normal, normal, false},
        {voice, "keyboardDown", normal, normal, false},
        {mediaMin, "keyboardDown", normal, normal, false},
        {waiting, "hide", normal, normal, false},
    };
    // Keyboard events are dispatched on the stage and not on the bar, so these two rows also check
    // that the bar listens there. The other triggers call the bar's handlers directly.
    const std::map<QString, std::function<void()>> triggers{
        {"inputMode", [&] { bar->inputModeTap(); }},
        {"show", [&] { bar->showTap(); }},
        {"arrow", [&] { bar->arrowTap(); }},
        {"marker", [&] { bar->markerTap(); }},
        {"hide", [&] { bar->hideUploadList(); }},
        {"keyboardUp",
         [&] {
             stage->dispatchEvent(
                 rt::makeEvent<tk::SoftKeyboardEvent>(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, true, false));
         }},
        {"keyboardDown",
         [&] {
             stage->dispatchEvent(
                 rt::makeEvent<tk::SoftKeyboardEvent>(tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, true, false));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.from + u' ' + QString::fromLatin1(row.trigger)).toStdString());
        // All rows share one bar. Going back to normal first gives reach() a known start, since
        // its taps have other effects from other states.
        bar->hideUploadList();
        frame();
        reach(row.from);
        // at() throws on an unknown name, so a misspelt trigger in the table cannot pass as one
        // that does nothing.
        triggers.at(QString::fromLatin1(row.trigger))();
        EXPECT_EQ(bar->state(), row.at);
        frame();
        EXPECT_EQ(bar->state(), row.after);
        EXPECT_EQ(fieldFocused(), row.focused);
        // The skin's state must agree with the bar's own, also in rows where the trigger changed
        // nothing.
        EXPECT_EQ(bar->currentState(), bar->state());
    }
}

TEST_F(ChatInputTest, TheMarkersDelayedFocusActsOnlyWhileTheBarStillWaits)
{
    bar->markerTap();
    // Stops 100 short of the delay to show that nothing happens early. The next 100 reach it
    // exactly, and the frame lets the new state and the focus take effect.
    clock.advance(ChatInput::FOCUS_DELAY - 100);
    EXPECT_EQ(bar->state(), ChatInput::MESSAGE_INPUT_PREPARE);
    clock.advance(100);
    frame();
    EXPECT_EQ(bar->state(), ChatInput::MESSAGE_INPUT);
    EXPECT_TRUE(fieldFocused());

    bar->hideUploadList();
    bar->markerTap();
    // Opening the media pane ends the wait while the marker's delay is still running. When the
    // delay runs out, it must neither change the state nor take the focus.
    bar->showTap();
    clock.advance(ChatInput::FOCUS_DELAY);
    frame();
    EXPECT_EQ(bar->state(), ChatInput::MEDIA_INPUT_STATE);
    EXPECT_FALSE(fieldFocused());

    // A bar gone before the delay focuses nothing.
    bar->hideUploadList();
    bar->markerTap();
    application->removeElement(bar);
    std::weak_ptr<ChatInput> gone = bar;
    // The fixture's pointer is a strong reference too, so it must go before the weak one can
    // expire. If the pending delay held the bar, the check after the delay could still find it
    // alive.
    bar.reset();
    clock.advance(ChatInput::FOCUS_DELAY);
    EXPECT_TRUE(gone.expired());
}

TEST_F(ChatInputTest, SendsTheFieldsTextFromAnyStateAndEmptiesIt)
{
    reach(ChatInput::MESSAGE_INPUT);
    // Blank text sends nothing, yet the field is emptied all the same.
    bar->messageInput()->setText(QStringLiteral("   "));
    bar->sendTap();
    EXPECT_TRUE(sent.items.empty());
    EXPECT_TRUE(bar->messageInput()->text().isEmpty());

    bar->messageInput()->setText(QStringLiteral("早上好"));
    // The field must keep its text while the recorder is shown, because the send button stays
    // usable there.
    bar->inputModeTap();
    frame();
    ASSERT_EQ(bar->state(), ChatInput::SOUND_RECORDING);
    tap(*bar->sendBtn());
    ASSERT_EQ(sent.items.size(), 1u);
    EXPECT_EQ(sent.items[0]->data().toString(), QStringLiteral("早上好"));
    EXPECT_TRUE(bar->messageInput()->text().isEmpty());
    // Sending leaves the state alone; the recorder stays open.
    EXPECT_EQ(bar->state(), ChatInput::SOUND_RECORDING);

    bar->messageInput()->setText(QStringLiteral("回车"));
    // Enter in the field is a second way to send, raised here as the field's own event while the
    // recorder is still showing.
    bar->messageInput()->dispatchEvent(rt::makeEvent<rt::Event>(tk::TextInput::ENTER));
    ASSERT_EQ(sent.items.size(), 2u);
    EXPECT_EQ(sent.items[1]->data().toString(), QStringLiteral("回车"));
}

TEST_F(ChatInputTest, PassesTheRecordersEventsOnAndSendsTheClipAfterIt)
{
    reach(ChatInput::SOUND_RECORDING);
    const auto recorder = bar->voiceControl();
    ASSERT_TRUE(recorder);
    // The fixture's media manager stands in for the device, which lets the test see the microphone
    // flag and the last clip.
    recorder->setMediaManager(media);
    press(*recorder->recordBtn());
    // Held for 3200 ms, the clip gets size 3, its length in whole seconds.
    clock.advance(3200);
    release(*recorder->recordBtn());
    frame();
    // The order is part of the check: listeners hear of the finished recording before the bar
    // sends it. Of these four events just the last adds an item, hence items[0].
    ASSERT_EQ(sent.types, (QStringList{"startRecoding", "endRecoding", "recordComplete", "send"}));
    EXPECT_EQ(sent.items[0]->type(), QStringLiteral("voice"));
    EXPECT_EQ(sent.items[0]->size(), 3);
    EXPECT_EQ(bar->state(), ChatInput::SOUND_RECORDING);

    // Folding the pane drops a recording under way.
    sent.types.clear();
    press(*recorder->recordBtn());
    clock.advance(3000);
    // Folding in the middle of a recording must switch the microphone off and delete the clip's
    // file at once, before any frame.
    bar->arrowTap();
    EXPECT_FALSE(media->microphoneOn);
    EXPECT_FALSE(media->lastClip->exists());
    // The button is let go after the pane has folded. This late release must not complete the
    // clip, so neither recordComplete nor send may follow.
    stage->mouseUp(10, 10);
    frame();
    EXPECT_EQ(sent.types, (QStringList{"startRecoding", "endRecoding"}));
}

TEST_F(ChatInputTest, PublishedMediaBringTheBarBackAndGoOutOneByOne)
{
    reach(ChatInput::MEDIA_INPUT_STATE);
    const auto grid = bar->tileList();
    ASSERT_TRUE(grid);
    const auto picked = rt::Array::create();
    for (const char* name : {"a.jpg", "b.3gp", "c.txt"})
        picked->push(rt::Value(file(storage.path(), QString::fromLatin1(name), 5)));
    // The grid's event is raised by hand, so no picking is needed. The bar must leave the media
    // pane within this call, as no frame runs before the state is checked.
    grid->dispatchEvent(rt::make<ActionEvent>(MediaTileList::MEDIA_PUBLISHED, rt::Value(rt::ArrayList::create(picked)),
                                              rt::Value(QStringLiteral("file"))));
    EXPECT_EQ(bar->state(), ChatInput::NORMAL);
    ASSERT_EQ(sent.items.size(), 3u);
    EXPECT_EQ(sent.items[0]->type(), QStringLiteral("image"));
    EXPECT_EQ(sent.items[1]->type(), QStringLiteral("video"));
    EXPECT_EQ(sent.items[2]->type(), QStringLiteral("file"));

    reach(ChatInput::MEDIA_INPUT_STATE);
    // Publishing an empty choice still closes the pane but sends nothing, so the count stays at 3.
    grid->dispatchEvent(rt::make<ActionEvent>(MediaTileList::MEDIA_PUBLISHED, rt::Value(rt::ArrayList::create()),
                                              rt::Value(QStringLiteral("file"))));
    EXPECT_EQ(bar->state(), ChatInput::NORMAL);
    EXPECT_EQ(sent.items.size(), 3u);
}

TEST_F(ChatInputTest, TheBarLooksLikeThisInItsMainStates)
{
    // The golden images depend on these two font families. Stopping here names the real cause
    // instead of failing on pixel differences.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::ICON_FAMILY));
    auto& styles = tk::StyleManager::getInstance();
    // The style has to be in place before the bars are made, because each new bar is asked for its
    // topLineColor() before it is on a stage.
    styles.getOrCreateStyleDeclaration(QStringLiteral(".view"))
        .setStyle(QStringLiteral("lineColor"), rt::Value(0xDDDDDD));
    struct Look {
        const char* name;
        double height;
        std::function<void(ChatInput&)> reach;
    };
    // The plain bar is 55 high, and an open pane adds PANE_HEIGHT. The typing state adds nothing.
    const std::vector<Look> looks{
        {"chat_input_normal", 55, [](ChatInput&) {}},
        {"chat_input_message", 55, [](ChatInput& bar) { bar.arrowTap(); }},
        {"chat_input_sound", 55 + ChatInput::PANE_HEIGHT, [](ChatInput& bar) { bar.inputModeTap(); }},
        {"chat_input_media", 55 + ChatInput::PANE_HEIGHT, [](ChatInput& bar) { bar.showTap(); }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const auto shownBar = rt::make<ChatInput>();
        EXPECT_EQ(shownBar->topLineColor(), 0xDDDDDDu);
        // The stage is exactly as high as the bar should be, so the picture holds the bar and
        // nothing else. Each look has its own bar and stage, and the fixture's bar stays out of
        // it.
        tk::Stage shown(QSizeF(360, look.height), 1);
        shown.root()->addChild(shownBar);
        shownBar->setWidth(360);
        frame();
        look.reach(*shownBar);
        frame();
        // The text goes in after the state has been reached, when the field is there to take it;
        // the frame that follows lays it out before the picture is taken.
        if (shownBar->state() == ChatInput::MESSAGE_INPUT)
            shownBar->messageInput()->setText(QStringLiteral("晚上见"));
        frame();
        EXPECT_EQ(shownBar->height(), look.height);
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown.renderToImage(),
                                        QString::fromLatin1(look.name));
    }
}

} // namespace
