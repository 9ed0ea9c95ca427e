// The message list: the row each message gets, asking for older messages at
// the very top, selection and edit mode, the sending state of own rows, and
// bubbles set up again when a row is given another message.
#include "os/ui/collaboration/chat/view/ChatList.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/collaboration/chat/ChatEditManager.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/view/ClientChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/DestinationChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/MessageChatListItemRenderer.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/CheckBox.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

namespace test::chatlist {

// A bare application whose one addition is the signed-in person, which decides whose messages
// count as the user's own.
class ListApplication : public tk::Application {
    RT_OBJECT
public:
    rt::Value userPerson() const { return m_person; }
    void setUserPerson(const rt::Value& person) { m_person = person; }

private:
    // Null stands for nobody signed in.
    rt::Value m_person = rt::Value::null();
};

// Makes userPerson readable and writable by name, so code that knows just tk::Application can
// still find the person.
RT_DEFINE_CLASS(ListApplication, "test.chatlist::ListApplication", b)
{
    b.base<tk::Application>().property("userPerson", &ListApplication::userPerson, &ListApplication::setUserPerson);
}

} // namespace test::chatlist

namespace {

using os::kernel::event::ActionEvent;
using os::ui::collaboration::chat::ChatEditManager;
using os::ui::collaboration::chat::view::ChatList;
using os::ui::collaboration::chat::view::ChatListItemRenderer;
using os::ui::collaboration::chat::view::ClientChatListItemRenderer;
using os::ui::collaboration::chat::view::DestinationChatListItemRenderer;
using os::ui::collaboration::chat::view::MessageChatListItemRenderer;
using os::ui::collaboration::chat::vo::TbChatMessageVO;
using MessagePtr = std::shared_ptr<TbChatMessageVO>;

const QString ME = QStringLiteral("7");

// The content is built from the id, so each message has its own text and a bubble showing the
// wrong message can be told apart. Sender and kind are what choose the row.
MessagePtr message(const QString& id, const QString& client, const QString& kind = QStringLiteral("message"))
{
    auto made = rt::make<TbChatMessageVO>();
    made->setId(id);
    made->setClient(client);
    made->setContentType(kind);
    made->setContent(QStringLiteral("第") + id + QStringLiteral("条"));
    return made;
}

// Members are built in the order they are declared, so the test clock is in place before the stage
// and the list, and is destroyed after them. The application is created later, in SetUp, once its
// class is registered.
struct ChatListTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<test::chatlist::ListApplication> application;
    std::shared_ptr<ChatList> list = rt::make<ChatList>();
    rt::ArrayCollectionPtr chats = rt::make<rt::ArrayCollection>();
    QStringList heard;

    void SetUp() override
    {
        UiTest::SetUp();
        rt::registerClasses<test::chatlist::ListApplication>();
        application = rt::make<test::chatlist::ListApplication>();
        // The person is set before the list joins the application, so the first rows already know
        // whose messages are the user's own.
        signIn(ME);
        stage->setStageSize(360, 640);
        stage->addChild(application);
        list->setWidth(360);
        list->setHeight(300);
        list->setDataProvider(chats);
        // One listener serves three events. An event that carries a message is logged with its id,
        // as in "reSend a"; one without is logged by its type alone, as in "fetchItems".
        for (const QString& type : {ChatList::FETCH_ITEMS, ChatList::RE_SEND, ChatList::MENU_ITEM_CLICK})
            list->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                       const auto action = std::dynamic_pointer_cast<ActionEvent>(e);
                                       const auto shown = action ? action->data().as<TbChatMessageVO>() : nullptr;
                                       heard << (shown ? e->type() + u' ' + shown->id() : e->type());
                                   }));
        application->addElement(list);
    }
    void TearDown() override
    {
        list.reset();
        application.reset();
        UiTest::TearDown();
    }
    // An empty id clears the person altogether instead of signing in somebody whose id is empty.
    // The rows for nobody signed in depend on this.
    void signIn(const QString& id)
    {
        if (id.isEmpty()) {
            application->setUserPerson(rt::Value::null());
            return;
        }
        auto person = rt::make<os::ui::person::vo::TbPersonVO>();
        person->setId(rt::Value(id));
        application->setUserPerson(rt::toValue(person));
    }
    // The first validation applies what the test has just changed, the clock then runs one frame
    // of delayed work, and the second validation lays out what that work altered.
    void frame()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        tk::LayoutManager::getInstance().validateNow();
    }
    // Gives null when there is no element at the index or it is no component, so callers assert on
    // the result before using it.
    std::shared_ptr<tk::UIComponent> rowAt(int index) const
    {
        return std::dynamic_pointer_cast<tk::UIComponent>(list->dataGroup()->getElementAt(index));
    }
    // Null also when the row is of another class, so a successful cast doubles as a check of the
    // row's kind.
    template <class Row>
    std::shared_ptr<Row> row(int index) const
    {
        return std::dynamic_pointer_cast<Row>(rowAt(index));
    }
    // Presses and releases at the object's centre in stage coordinates, so the click takes the
    // usual route through the stage. The object has to lie inside the visible part of the list, or
    // something else gets the tap.
    void tap(const tk::DisplayObject& object)
    {
        const QPointF at = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        stage->mouseDown(at.x(), at.y());
        stage->mouseUp(at.x(), at.y());
        frame();
    }
};

TEST_F(ChatListTest, EachMessageGetsTheRowOfItsSenderAndSystemMessagesTheirOwn)
{
    // The system kind wins over the sender: message 7 of kind systemMessage for user 7 gives
    // "system", not "client". The last case has an empty sender and nobody signed in; two missing
    // ids must not count as a match.
    const struct {
        const char* signedIn;
        const char* chatType;
        const char* client;
        const char* kind;
        const char* row;
    } cases[] = {
        {"7", "personalChat", "7", "message", "client"},
        {"7", "personalChat", "9", "voice", "destination"},
        {"7", "groupChat", "7", "image", "client"},
        {"7", "groupChat", "9", "message", "destination"},
        // The user's own system message is still a system message.
        {"7", "personalChat", "7", "systemMessage", "system"},
        {"7", "groupChat", "9", "systemMessage", "system"},
        // Nobody signed in: nobody's own.
        {"", "personalChat", "7", "message", "destination"},
        {"", "personalChat", "", "message", "destination"},
    };
    for (const auto& c : cases) {
        signIn(QString::fromLatin1(c.signedIn));
        list->setChatType(QString::fromLatin1(c.chatType));
        // Emptying the list first means that the row is chosen afresh under the new person and
        // chat type.
        chats->removeAll();
        chats->addItem(
            rt::toValue(message(QStringLiteral("1"), QString::fromLatin1(c.client), QString::fromLatin1(c.kind))));
        frame();
        const auto shown = rowAt(0);
        ASSERT_TRUE(shown) << c.client << " " << c.kind;
        // The casts are tried in this order and the first that fits names the row. A null from all
        // three gives "other", which no case expects.
        const QString row = std::dynamic_pointer_cast<ClientChatListItemRenderer>(shown)        ? "client"
                            : std::dynamic_pointer_cast<DestinationChatListItemRenderer>(shown) ? "destination"
                            : std::dynamic_pointer_cast<MessageChatListItemRenderer>(shown)     ? "system"
                                                                                                : "other";
        EXPECT_EQ(row, c.row) << c.signedIn << " " << c.chatType << " " << c.client << " " << c.kind;
        // The chat type is checked on rows that are a ChatListItemRenderer; other rows are passed
        // over without a failure.
        if (const auto messageRow = std::dynamic_pointer_cast<ChatListItemRenderer>(shown))
            EXPECT_EQ(messageRow->chatType(), c.chatType);
    }
}

TEST_F(ChatListTest, ThePositionZeroRecordsTheContentHeightAndAsksForOlderMessagesEachTime)
{
    // Twelve messages with alternating senders make the content taller than the 300 high list,
    // without which there would be nothing to scroll. The assertion below guards this.
    for (int i = 0; i < 12; ++i)
        chats->addItem(rt::toValue(message(QString::number(i), i % 2 ? ME : QStringLiteral("9"))));
    frame();
    const auto group = list->dataGroup();
    ASSERT_GT(group->contentHeight(), list->height());
    // The height is -1 until older messages have been asked for once.
    EXPECT_EQ(list->preContentHeight(), -1);
    group->setVerticalScrollPosition(50);
    // Moving from 50 to -20 crosses zero without stopping on it, and that must not ask for
    // anything.
    group->setVerticalScrollPosition(-20);
    EXPECT_TRUE(heard.isEmpty()) << "past the top is not the top";
    group->setVerticalScrollPosition(0);
    EXPECT_EQ(heard, QStringList{"fetchItems"});
    // The height from before the older messages arrive is recorded with the request.
    EXPECT_EQ(list->preContentHeight(), group->contentHeight());
    // The position is already 0, so this sets the same value again. It still has to ask, which
    // means the request must not depend on the position having changed.
    group->setVerticalScrollPosition(0);
    EXPECT_EQ(heard, (QStringList{"fetchItems", "fetchItems"}));
}

TEST_F(ChatListTest, ATapOnAnOwnRowFlipsItsSelectionAndEditModeShowsTheChecks)
{
    const auto manager = rt::make<ChatEditManager>();
    list->setEditController(manager);
    const auto a = message(QStringLiteral("a"), ME);
    const auto b = message(QStringLiteral("b"), QStringLiteral("9"));
    const auto c = message(QStringLiteral("c"), ME);
    for (const auto& shown : {a, b, c})
        chats->addItem(rt::toValue(shown));
    frame();
    EXPECT_EQ(list->getSelectedItems()->length(), 0);

    // The taps go from the last row to the first, so the order a, c found below has to come from
    // the list and not from the order of selection.
    tap(*row<ClientChatListItemRenderer>(2));
    tap(*row<DestinationChatListItemRenderer>(1));
    tap(*row<ClientChatListItemRenderer>(0));
    EXPECT_TRUE(a->selected());
    EXPECT_FALSE(b->selected()) << "the other party's row has no tap action";
    const auto selected = list->getSelectedItems();
    ASSERT_EQ(selected->length(), 2);
    EXPECT_EQ(selected->getItemAt(0).as<TbChatMessageVO>(), a) << "in list order";
    EXPECT_EQ(selected->getItemAt(1).as<TbChatMessageVO>(), c);

    // The check box exists outside edit mode as well and is merely hidden. The same pointer can
    // therefore be followed through the rest of the test.
    const auto check = row<ClientChatListItemRenderer>(0)->checkBox();
    EXPECT_FALSE(check->visible());
    manager->openEditMode();
    frame();
    EXPECT_TRUE(row<ClientChatListItemRenderer>(0)->editMode());
    EXPECT_TRUE(row<DestinationChatListItemRenderer>(1)->editMode());
    EXPECT_TRUE(check->visible());
    // The row was selected before edit mode began, so the box must come up already ticked.
    EXPECT_TRUE(check->selected());
    tap(*row<ClientChatListItemRenderer>(0));
    EXPECT_FALSE(a->selected()) << "in edit mode too";
    EXPECT_FALSE(check->selected());

    // Clears the selection on the messages themselves: c loses its flag without its row being
    // tapped.
    list->clearSelectedItems();
    EXPECT_FALSE(c->selected());
    EXPECT_EQ(list->getSelectedItems()->length(), 0);
    // Given the same manager again, a row still hears it once: one close turns it off.
    list->setEditController(manager);
    // A further row is added after the manager was set again, so that the close event meets old
    // and new rows together.
    chats->addItem(rt::toValue(message(QStringLiteral("d"), ME)));
    frame();
    manager->closeEditMode();
    EXPECT_FALSE(row<ClientChatListItemRenderer>(0)->editMode());
    EXPECT_FALSE(check->visible());

    // A row made while the list has no manager never enters edit mode.
    list->setEditController(nullptr);
    // Inserted at the front, so index 0 now belongs to the new message e, and the check below
    // looks at the row made after the manager was taken away.
    chats->addItemAt(rt::toValue(message(QStringLiteral("e"), ME)), 0);
    frame();
    EXPECT_FALSE(row<ClientChatListItemRenderer>(0)->editController());
}

TEST_F(ChatListTest, AnOwnRowShowsBusyWhileSendingAndItsResendControlWhileFailed)
{
    const auto own = message(QStringLiteral("a"), ME);
    // The three send states are told apart by what shows: "0" gives the busy sign, "2" the resend
    // control and "1" neither.
    own->setSendState(QStringLiteral("0"));
    chats->addItem(rt::toValue(own));
    frame();
    const auto shown = row<ClientChatListItemRenderer>(0);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->loadBusy()->visible());
    EXPECT_FALSE(shown->reSendButton()->visible());
    // The state changes on the message alone and the list is not told. The row has to notice it by
    // itself.
    own->setSendState(QStringLiteral("2"));
    frame();
    EXPECT_FALSE(shown->loadBusy()->visible());
    ASSERT_TRUE(shown->reSendButton()->visible());
    // The control lies inside a row that reacts to taps of its own. The tap must raise reSend with
    // this message and must not reach the row's selection as well.
    tap(*shown->reSendButton());
    EXPECT_EQ(heard, QStringList{"reSend a"});
    EXPECT_FALSE(own->selected()) << "the resend control's tap is no selection";
    own->setSendState(QStringLiteral("1"));
    frame();
    EXPECT_FALSE(shown->loadBusy()->visible());
    EXPECT_FALSE(shown->reSendButton()->visible());
}

TEST_F(ChatListTest, BubblesStayWithinTheRowLess108AndFollowTheirRowsMessage)
{
    auto longText = message(QStringLiteral("a"), QStringLiteral("9"));
    // Eighty wide characters cannot fit on one line, so the bubble is pushed to its limit. In a
    // row as wide as the list that limit is 360 - 108 = 252.
    longText->setContent(QString(80, QChar(u'长')));
    // More height than the fixture's 300 gives the long message and the rows after it room to be
    // shown together.
    list->setHeight(600);
    auto own = message(QStringLiteral("b"), ME);
    own->setShowDate(false);
    chats->addItem(rt::toValue(longText));
    chats->addItem(rt::toValue(own));
    frame();
    frame();
    const auto other = row<DestinationChatListItemRenderer>(0);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->contentDisplay()->arrowDirection(), "left");
    // The upper bound keeps the bubble off the far side, and the lower bound of 150 makes sure it
    // does not pass simply by being too narrow.
    EXPECT_LE(other->contentDisplay()->width(), other->width() - 108);
    EXPECT_GT(other->contentDisplay()->width(), 150) << "a long text takes the room it has";
    ASSERT_TRUE(row<ClientChatListItemRenderer>(1));
    EXPECT_EQ(row<ClientChatListItemRenderer>(1)->contentDisplay()->arrowDirection(), "right");
    // The date shows unless the message turns it off: a was left as made, while b had
    // setShowDate(false).
    EXPECT_TRUE(other->sendDateDisplay()->visible());
    EXPECT_FALSE(row<ClientChatListItemRenderer>(1)->sendDateDisplay()->visible());

    // Older messages in front: rows now show other messages, each with its own bubble.
    chats->addItemAt(rt::toValue(message(QStringLiteral("z"), QStringLiteral("9"))), 0);
    frame();
    // Three links are followed for each index: the row holds the message of its place, the bubble
    // has been given that same message, and the text inside the bubble is that message's content.
    // A row that updated just its own message would fail at the second or third.
    for (int i = 0; i < chats->length(); ++i) {
        const auto shown = row<ChatListItemRenderer>(i);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->message(), chats->getItemAt(i).as<TbChatMessageVO>());
        EXPECT_EQ(shown->contentDisplay()->data(), shown->message());
        EXPECT_EQ(shown->contentDisplay()->contentDisplay()->text(), shown->message()->content());
    }
}

} // namespace
