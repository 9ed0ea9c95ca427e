// The message bubble: the state, menu and content each kind of message
// gets (the call texts among them), one item menu open at a time through
// the hub, a chosen entry closing the menu before it is reported, the press
// highlight and a press that moves, and the bubbles' look on both sides.
#include "devserver/EventLoopWait.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/CoverApplicationSupport.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/view/ImageContentDisplay.h"
#include "os/ui/collaboration/view/VideoContentDisplay.h"
#include "os/ui/collaboration/view/VoiceDisplay.h"
#include "os/ui/control/MessageBackground.h"
#include "os/ui/control/PictureServerSupport.h"
#include "os/ui/control/PopUpItemMenu.h"
#include "os/ui/control/PopUpItemMenuManager.h"
#include "rt/collections/IList.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/VGroup.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/popups/PopUpAnchor.h"
#include "tk/popups/PopUpManager.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

using os::kernel::event::ActionEvent;
using os::ui::collaboration::chat::view::ChatContentDisplay;
using os::ui::collaboration::chat::vo::TbChatMessageVO;
using os::ui::control::PopUpItemMenuManager;

namespace {

// The owner is fixed at "u1", so the default client makes a message of the owner's own and "u2"
// makes one from the other party. The content URL ends in the kind: "voice" gives
// "vesk/u1/chat/voice", which the voice check below relies on.
std::shared_ptr<TbChatMessageVO> message(const QString& kind, const QString& content, const QString& state = {},
                                         const QString& client = QStringLiteral("u1"))
{
    auto made = rt::make<TbChatMessageVO>();
    made->setContentType(kind);
    made->setContent(content);
    made->setState(state);
    made->setClient(client);
    made->setOwner(QStringLiteral("u1"));
    made->setContentURL(QStringLiteral("vesk/u1/chat/") + kind);
    return made;
}

QStringList menuValues(const ChatContentDisplay& bubble)
{
    QStringList values;
    // A bubble without a menu may have no list at all; the loop condition then ends at once and
    // the result is empty, as the systemMessage row expects.
    const rt::IListPtr items = bubble.itemMenuList()->dataProvider();
    for (int i = 0; items && i < items->length(); ++i)
        values << items->getItemAt(i).get(QStringLiteral("value")).toString();
    return values;
}

struct ChatBubbleTest : test::chatimage::CoverShellTest {
    // Holding times and frames run on this clock, so a test decides exactly how long a press
    // lasts.
    rt::TestClock clock;

    void TearDown() override
    {
        // Open menus sit in the process-wide pop-up manager, so they are removed before the shell
        // they belong to is torn down.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        CoverShellTest::TearDown();
    }
    void frame()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        tk::LayoutManager::getInstance().validateNow();
    }
    // Builds a bubble in the order the tests depend on: side, width limit and data first, then
    // onto the stage, a frame to lay it out, setContent(), and another frame for the content's own
    // layout. Tests showing two bubbles pass different tops, so that a press at one centre does
    // not land on the other.
    std::shared_ptr<ChatContentDisplay> bubble(const std::shared_ptr<TbChatMessageVO>& shown, double top = 0,
                                               const QString& side = QStringLiteral("left"))
    {
        auto made = rt::make<ChatContentDisplay>();
        made->setArrowDirection(side);
        made->setMaxWidth(260);
        made->setData(shown);
        made->setTop(top);
        made->setLeft(20);
        application->addElement(made);
        frame();
        made->setContent();
        frame();
        return made;
    }
    QPointF centre(const tk::DisplayObject& object) const
    {
        return object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
    }
    void longPress(const tk::DisplayObject& object)
    {
        const QPointF at = centre(object);
        stage->mouseDown(at.x(), at.y());
        // 600 is long enough for the menu to open. The time must pass between down and up, because
        // a release straight away is a tap.
        clock.advance(600);
        stage->mouseUp(at.x(), at.y());
        frame();
    }
};

TEST_F(ChatBubbleTest, EachKindGetsItsStateMenuAndContent)
{
    // The first four fields feed message(); the last three are what the bubble must show for them.
    struct Row {
        QString kind, content, state, client;
        QString bubbleState;
        QString text;
        QStringList menu;
    };
    // The menus shrink by kind: text can be copied and forwarded, media can be forwarded but not
    // copied, and calls can be neither.
    const QStringList text{"copyItem", "forward", "remove", "more"};
    const QStringList mediaMenu{"forward", "remove", "more"};
    const QStringList call{"remove", "more"};
    // For calls the text depends on both state and client. State "0" from "u2" reads as missed
    // with a call-back hint, yet from "u1" as cancelled; "-1" is cancelled for both. State "1"
    // shows the content, here the duration 00:03:10, and the unknown state "7" shows nothing even
    // though the content is "x". A group invitation ignores content and state alike.
    const std::vector<Row> rows{
        {"message", " 你好 ", "", "u1", "contentState", " 你好 ", text},
        {"file", "report.pdf", "", "u1", "contentState", "report.pdf", mediaMenu},
        {"phone", "", "0", "u2", "callState", "未接听,点击回拨", call},
        {"phone", "", "0", "u1", "callState", "已取消", call},
        {"videoPhoneCall", "", "2", "u2", "callState", "对方已拒绝,点击回拨", call},
        {"videoPhoneCall", "", "2", "u1", "callState", "已取消", call},
        {"phone", "", "-1", "u2", "callState", "已取消", call},
        {"phone", "", "-1", "u1", "callState", "已取消", call},
        {"phone", "00:03:10", "1", "u2", "callState", "00:03:10", call},
        {"videoPhoneCall", "x", "7", "u2", "callState", "", call},
        {"groupTelInvite", "x", "0", "u2", "callState", "多人通话", call},
        {"groupTelInvite", "x", "-1", "u1", "callState", "多人通话", call},
        {"video", "clip.mp4", "", "u1", "videoState", "clip.mp4", mediaMenu},
        {"systemMessage", "x", "", "u1", "contentState", "", {}},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, since the expectations are shared by the whole
        // table.
        SCOPED_TRACE((row.kind + u' ' + row.state + u' ' + row.client).toStdString());
        const auto shown = bubble(message(row.kind, row.content, row.state, row.client));
        EXPECT_EQ(shown->currentState(), row.bubbleState);
        EXPECT_EQ(shown->contentDisplay()->text(), row.text);
        EXPECT_EQ(menuValues(*shown), row.menu);
        // The handset glyph belongs to "phone" alone; video calls and group invitations both carry
        // the video glyph.
        if (row.bubbleState == QStringLiteral("callState"))
            EXPECT_EQ(shown->iconDisplay()->text(),
                      QString(QChar(row.kind == QStringLiteral("phone") ? ChatContentDisplay::PHONE_GLYPH
                                                                        : ChatContentDisplay::VIDEO_GLYPH)));
        // The next row's bubble goes to the same place, so this one has to leave first.
        application->removeElement(shown);
    }

    // Voice is checked apart from the table because its length lives in the voice display, not in
    // the text label: content "12" becomes 12 followed by a seconds mark.
    const auto voice = bubble(message(QStringLiteral("voice"), QStringLiteral("12")));
    EXPECT_EQ(voice->currentState(), ChatContentDisplay::VOICE_STATE);
    EXPECT_EQ(voice->voicePlay()->duringTime(), QStringLiteral("12\""));
    EXPECT_EQ(voice->voicePlay()->remoteURI(), QStringLiteral("vesk/u1/chat/voice"));
    EXPECT_EQ(menuValues(*voice), mediaMenu);
}

TEST_F(ChatBubbleTest, TheBackgroundsCornerFollowsTheSideOnTheNextFrame)
{
    // The helper has already run its frames when it returns, so the corner can be read straight
    // away.
    const auto right = bubble(message(QStringLiteral("message"), QStringLiteral("mine")), 0, QStringLiteral("right"));
    EXPECT_EQ(right->messageBackground()->currentState(), os::ui::control::MessageBackground::RIGHT_STATE);
    const auto left = bubble(message(QStringLiteral("message"), QStringLiteral("theirs")), 80);
    EXPECT_EQ(left->messageBackground()->currentState(), os::ui::control::MessageBackground::LEFT_STATE);
}

TEST_F(ChatBubbleTest, OneMenuIsOpenAtATimeAndAChoiceClosesItBeforeItIsReported)
{
    const auto first = bubble(message(QStringLiteral("message"), QStringLiteral("first")), 100);
    // Not const, unlike the first bubble, because the end of the test gives up this reference.
    auto second = bubble(message(QStringLiteral("phone"), QString(), QStringLiteral("0"), QStringLiteral("u2")), 300);
    longPress(*first);
    EXPECT_TRUE(first->popUpOpen());
    // The test never tells the first bubble to close; opening the second menu is enough to do it.
    longPress(*second);
    EXPECT_FALSE(first->popUpOpen());
    EXPECT_TRUE(second->popUpOpen());
    longPress(*second);
    EXPECT_TRUE(second->popUpOpen()) << "its own announcement leaves it open";

    QStringList heard;
    bool closedFirst = false;
    second->addEventListener(PopUpItemMenuManager::MENU_ITEM_CLICK,
                             rt::Listener::function([&](const rt::EventPtr& event) {
                                 const auto action = std::static_pointer_cast<ActionEvent>(event);
                                 // Read while the event is being delivered, so it is true only if
                                 // the menu had closed before the choice was reported.
                                 closedFirst = !second->popUpOpen();
                                 EXPECT_TRUE(action->data().as<TbChatMessageVO>() == second->data());
                                 heard << action->context().toString();
                             }));
    const auto choose = [&](int index) {
        const rt::Value entry = second->itemMenuList()->dataProvider()->getItemAt(index);
        // Sends the click from the menu list itself instead of tapping an entry. The entry must
        // come from the list's data provider, and index 0 of a call's menu is "remove".
        second->itemMenuList()->dispatchEvent(rt::make<ActionEvent>(os::ui::control::PopUpItemMenu::ITEM_CLICK, entry));
    };
    choose(0);
    EXPECT_TRUE(closedFirst);
    // The choice closed the menu, so it is opened again. Two entries in the list afterwards show
    // that reopening does not make one choice report twice.
    longPress(*second);
    choose(0);
    EXPECT_EQ(heard, (QStringList{"remove", "remove"}));

    // The screen closes every menu by announcing none; a gone bubble hears nothing.
    longPress(*first);
    application->removeElement(second);
    // With the element removed and the last local reference dropped, expiry proves that neither
    // the stage nor the menu manager still owns the bubble.
    std::weak_ptr<ChatContentDisplay> gone = second;
    second.reset();
    EXPECT_TRUE(gone.expired());
    PopUpItemMenuManager::getInstance()->openPopUp(rt::Value::null());
    EXPECT_FALSE(first->popUpOpen());
}

TEST_F(ChatBubbleTest, APressHighlightsAndAMovedOrShortOneOpensNothing)
{
    const auto shown =
        bubble(message(QStringLiteral("phone"), QString(), QStringLiteral("0"), QStringLiteral("u2")), 100);
    const auto& highlight = shown->messageBackground()->rectBg();
    const QPointF at = centre(*shown);
    stage->mouseDown(at.x(), at.y());
    EXPECT_TRUE(highlight->visible());
    EXPECT_TRUE(highlight->includeInLayout());
    // Moves six units sideways during the press, which must be enough to call off the long press
    // without ending the highlight.
    stage->mouseMove(at.x() + 6, at.y(), true);
    // Longer than the 600 that opens a menu in longPress(), so it is the movement and not a short
    // hold that keeps the menu closed.
    clock.advance(800);
    EXPECT_FALSE(shown->popUpOpen());
    EXPECT_TRUE(highlight->visible()) << "still pressed";
    stage->mouseUp(at.x() + 6, at.y());
    // The highlight is checked after a frame has passed since the release; it leaves the layout as
    // well as the display.
    frame();
    EXPECT_FALSE(highlight->visible());
    EXPECT_FALSE(highlight->includeInLayout());

    // A tap on a call record offers nothing, its call-back text notwithstanding.
    stage->mouseDown(at.x(), at.y());
    stage->mouseUp(at.x(), at.y());
    frame();
    EXPECT_FALSE(shown->popUpOpen());
    // An empty cover group shows that the tap opened no screen over the application either.
    EXPECT_EQ(application->coverGroup()->numElements(), 0);
}

TEST_F(ChatBubbleTest, ATapOpensTheVideoAndATextOrCallTapNothing)
{
    setFileServer(QStringLiteral("http://files.test"));
    const auto text = bubble(message(QStringLiteral("message"), QStringLiteral("hi")), 40);
    const auto video = bubble(message(QStringLiteral("video"), QStringLiteral("clip")), 200);
    // Unlike longPress(), this lets no time pass between down and up.
    const auto tap = [&](const tk::DisplayObject& object) {
        const QPointF at = centre(object);
        stage->mouseDown(at.x(), at.y());
        stage->mouseUp(at.x(), at.y());
        frame();
    };
    tap(*text);
    EXPECT_EQ(application->coverGroup()->numElements(), 0);
    EXPECT_FALSE(text->popUpOpen());
    tap(*video);
    // The video opens as a single element in the cover group, and its item menu stays shut.
    EXPECT_EQ(application->coverGroup()->numElements(), 1);
    EXPECT_FALSE(video->popUpOpen());
}

// Has no test clock, unlike the fixture above, because the pictures arrive from a server through
// the real event loop.
struct ChatBubbleLookTest : test::chatimage::CoverShellTest {
    uitest::PictureServer pictures;
};

TEST_F(ChatBubbleLookTest, BubblesOnBothSidesLookLikeThis)
{
    // The golden image contains rendered text, so a missing font stops the test here with a clear
    // reason instead of a puzzling image difference.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    setFileServer(pictures.base());
    // A stage of its own, at scale 1, so the rendered image is 360 by 720 and holds nothing of the
    // shell's application.
    tk::Stage shown(QSizeF(360, 720), 1);
    auto column = rt::make<tk::VGroup>();
    column->setWidth(360);
    column->setHeight(720);
    column->setGap(8);
    column->setPaddings(0, 8, 0, 8);
    shown.root()->addChild(column);
    const auto kinds = std::vector<std::shared_ptr<TbChatMessageVO>>{
        message(QStringLiteral("message"), QStringLiteral("今晚的节目几点开始?")),
        message(QStringLiteral("voice"), QStringLiteral("12")),
        message(QStringLiteral("image"), QString()),
        message(QStringLiteral("file"), QStringLiteral("节目单.pdf")),
        message(QStringLiteral("phone"), QString(), QStringLiteral("0"), QStringLiteral("u2")),
    };
    // Replaces the URL that message() built from the kind with the picture's path on the test
    // server.
    kinds[2]->setContentURL(QStringLiteral("b/160x120.png"));
    std::vector<std::shared_ptr<ChatContentDisplay>> bubbles;
    for (const auto& kind : kinds) {
        // Both sides share one message object. Bubbles are stored left then right, so kind k has
        // indexes 2k and 2k + 1, and the image, kind 2, has 4 and 5.
        for (const QString& side : {QStringLiteral("left"), QStringLiteral("right")}) {
            // The row fills the column's width, which gives the right-hand bubble an edge to keep
            // its distance of 12 from.
            auto row = rt::make<tk::Group>();
            row->setPercentWidth(100);
            auto made = rt::make<ChatContentDisplay>();
            made->setArrowDirection(side);
            made->setMaxWidth(260);
            made->setData(kind);
            if (side == QStringLiteral("left"))
                made->setLeft(12);
            else
                made->setRight(12);
            row->addElement(made);
            column->addElement(row);
            bubbles.push_back(made);
        }
    }
    // Bubbles are laid out once before they receive content, the same order as in the bubble()
    // helper.
    tk::LayoutManager::getInstance().validateNow();
    for (const auto& made : bubbles)
        made->setContent();
    // Both pictures must be ready before anything is measured or drawn. Layout is validated on
    // each poll because no test clock drives frames here.
    ASSERT_TRUE(devservertest::waitUntil([&] {
        tk::LayoutManager::getInstance().validateNow();
        return bubbles[4]->imageContentDisplay()->status() == QStringLiteral("ready") &&
               bubbles[5]->imageContentDisplay()->status() == QStringLiteral("ready");
    }));
    // The condition never holds, so this simply runs the event loop for the full 100 and lets late
    // updates settle; its result is ignored for that reason.
    devservertest::waitUntil([] { return false; }, 100);
    tk::LayoutManager::getInstance().validateNow();
    // The picture sits 15 from the corner's side and 5 from the other.
    for (const int index : {4, 5}) {
        const auto& picture = *bubbles[index]->imageContentDisplay();
        // The two margins add up to 20 on either side, so a picture 160 wide needs a bubble 180
        // wide. Index 4 is the left bubble, with the picture 15 in, and index 5 the right one,
        // with 5.
        EXPECT_EQ(bubbles[index]->width(), picture.width() + 20);
        EXPECT_EQ(picture.localToGlobal(QPointF()).x() - bubbles[index]->localToGlobal(QPointF()).x(),
                  index == 4 ? 15 : 5);
    }
    // Compares against the stored chat_bubbles image, so an intended change of look needs a new
    // golden image too.
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown.renderToImage(),
                                    QStringLiteral("chat_bubbles"));
}

} // namespace
