// The conversation screens on the test clock, against the development
// server signed in as demo (person "7"), talking with 小林 (person "9") and
// in the group "g1".
#include "os/mobile/collaboration/chat/view/ChatView.h"

#include "devserver/DevServer.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/MobileClasses.h"
#include "os/mobile/collaboration/chat/view/GroupChatView.h"
#include "os/mobile/test/FileUploadController.h"
#include "os/ui/ServerAppTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/chat/ChatInputController.h"
#include "os/ui/collaboration/chat/model/ChatModel.h"
#include "os/ui/collaboration/chat/view/ChatInput.h"
#include "os/ui/collaboration/chat/view/ChatList.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "os/ui/control/PopUpItemMenuManager.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/File.h"
#include "tk/QStringPrinter.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/popups/PopUpManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test::chatview {

// Drives the chat screens against a development server running in the test, with a test clock in
// place of real time. The application class carries the signed-in person, whose id the sent
// messages bear. The fixture starts the server, signs in and points the controller at it; a test
// then seeds the history, opens a view and acts through the events that the input bar, the list
// and the inbox would send. What the view shows is compared with what the server has stored.
// Replies arrive asynchronously, so tests wait for a condition, or let things settle before
// checking that nothing happened.
class SignedInApplication : public tk::Application {
    RT_OBJECT
public:
    rt::Value userPerson() const { return m_person; }
    void setUserPerson(const rt::Value& person) { m_person = person; }

private:
    rt::Value m_person = rt::Value::null();
};

RT_DEFINE_CLASS(SignedInApplication, "test.chatview::SignedInApplication", b)
{
    // Registered by name, so that code knowing just the base application can find the person.
    b.base<tk::Application>().property("userPerson", &SignedInApplication::userPerson,
                                       &SignedInApplication::setUserPerson);
}

} // namespace test::chatview

namespace {

using devserver::ChatDestination;
using os::kernel::event::ActionEvent;
using os::mobile::collaboration::chat::view::ChatView;
using os::mobile::collaboration::chat::view::GroupChatView;
using os::ui::collaboration::chat::ChatController;
using os::ui::collaboration::chat::model::ChatModel;
using os::ui::collaboration::chat::vo::TbChatMessageVO;
using os::ui::collaboration::file::vo::UploadFileVO;
using os::ui::collaboration::message::MessageController;
using os::ui::collaboration::message::vo::TbMessageVO;
using rpctest::Value;
using MessagePtr = std::shared_ptr<TbChatMessageVO>;

const QString DEMO = QStringLiteral("7");
const QString XIAOLIN = ChatDestination::SAMPLE_CONTACT_ID;
// The server's key for this history, with the user's own id first, as in "7@9". Seeding and
// reading back both go through it.
const QString CONVERSATION = DEMO + u'@' + XIAOLIN;
constexpr double START = 1767222000000.0;

struct ChatViewTest : rpctest::RpcTest {
    rt::TestClock clock;
    QTemporaryDir storage;
    devserver::DevServer server;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<test::chatview::SignedInApplication> application;
    std::shared_ptr<ChatView> view;
    // The types of the chat controller's events in the order they came. Counting a type tells how
    // often something was loaded, sent or refused.
    QStringList controllerHeard;

    void SetUp() override
    {
        RpcTest::SetUp();
        rt::registerClasses<test::chatview::SignedInApplication>();
        rt::ApplicationStorage::setDirectory(storage.path());
        // The chat model is shared by the whole process. It is emptied before and after each case,
        // so that no case starts with another's messages.
        ChatModel::getInstance().dispose();
        application = rt::make<test::chatview::SignedInApplication>();
        stage->setStageSize(360, 640);
        application->setWidth(360);
        application->setHeight(640);
        stage->addChild(application);
        server.users().setIterations(1000);
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        // The address is asked for after the server has started, and signing in needs it to be
        // set.
        setServer(Value(server.baseUrl()));
        controller->setName(QStringLiteral("vesk"));
        // The sign-in waits through the fixture's own waitUntil, which works with the test clock.
        ASSERT_TRUE(
            uitest::signInOnServer(QStringLiteral("demo"), [this](const auto& done) { return waitUntil(done); }));
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), Value("demo")}})));
        auto person = rt::make<os::ui::person::vo::TbPersonVO>();
        person->setId(Value(DEMO));
        person->setOwner(QStringLiteral("demo"));
        application->setUserPerson(rt::toValue(person));
    }
    void TearDown() override
    {
        // Taking the view off the stage sends texts that are still waiting. The settle that
        // follows gives those requests time to finish while the server and the view still exist.
        if (view && view->parent())
            application->removeElement(view);
        settle();
        view.reset();
        MessageController::getInstance()->dispose(true);
        settle();
        // The pop-up manager outlives the fixture, so a menu left open by one case would still be
        // listed in the next.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        ChatModel::getInstance().dispose();
        application.reset();
        RpcTest::TearDown();
        rt::ApplicationStorage::reset();
    }
    bool waitUntil(const std::function<bool()>& done) { return uitest::waitUntil(clock, done); }
    void settle() { uitest::settle(clock); }
    void frame()
    {
        // Layout runs on both sides of the clock step: before it for the changes the test made,
        // after it for those the step itself caused.
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        tk::LayoutManager::getInstance().validateNow();
    }

    void seed(int count)
    {
        QList<rt::Value> history;
        // Every third message, starting with h0, is the user's own and the rest come from the
        // contact: h0, h3, h6 and h9 out of twelve. They are ten minutes apart, so h11 is at START
        // + 6,600,000 ms. The forty repeated characters make the rows tall enough for five of them
        // to overflow the list, which the scrolling test relies on.
        for (int i = 0; i < count; ++i)
            history.append(ChatDestination::createChat(
                QStringLiteral("h%1").arg(i), i % 3 ? XIAOLIN : DEMO, i % 3 ? DEMO : XIAOLIN,
                QStringLiteral("第%1条:").arg(i) + QString(40, u'字'), START + i * 600000.0));
        server.chats().setHistory(CONVERSATION, history);
    }
    static rt::Value xiaolin()
    {
        auto person = rt::make<os::ui::person::vo::TbPersonVO>();
        person->setId(Value(XIAOLIN));
        person->setName(ChatDestination::SAMPLE_CONTACT_NAME);
        // The state label is part of the view's title, which comes out as "小林(在线)".
        person->setStateLabel(Value("在线"));
        return rt::toValue(person);
    }
    void open(const std::shared_ptr<ChatView>& made, const rt::Value& data, int shown)
    {
        view = made;
        view->setData(data);
        // The listeners are attached before the activation, so the first load is counted too.
        for (const QString& type :
             {ChatController::GET_CHATS_RESULT, ChatController::FETCH_RESULT, ChatController::CHAT_ADD,
              ChatController::SENT, ChatController::SENT_FAULT, ChatController::GET_CHATS_FAULT})
            view->chatController()->addEventListener(
                type, rt::Listener::function([this](const rt::EventPtr& e) { controllerHeard << e->type(); }));
        application->addElement(view);
        frame();
        view->subview1_viewActivateHandler(nullptr);
        // The caller states how many messages the first load brings: 5 when twelve are seeded,
        // since a page holds five, and 3 when three are. A fatal assertion here ends open() and
        // not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return chats().size() == shown; }));
        frame();
    }
    QList<MessagePtr> chats() const { return view->chatController()->shownChats(); }
    QStringList ids() const
    {
        QStringList out;
        for (const auto& message : chats())
            out << message->id();
        return out;
    }
    QStringList states() const
    {
        QStringList out;
        for (const auto& message : chats())
            out << message->sendState();
        return out;
    }
    void type(const QString& text)
    {
        // Stands in for the input bar's own send. The event is handled during the dispatch, so the
        // new message is already the last of chats() when this returns.
        auto item = rt::make<UploadFileVO>();
        item->setType(QStringLiteral("message"));
        item->setData(Value(text));
        view->messageInput()->dispatchEvent(
            rt::makeEvent<ActionEvent>(os::ui::collaboration::chat::ChatInputController::SEND, rt::toValue(item)));
    }
    rt::FilePtr picture(const QString& name)
    {
        const rt::FilePtr made = rt::File::inStorage(QStringLiteral("tmp/") + name);
        // The length must agree with the size that sendFile() states, which is 3000 as well.
        made->write(QByteArray(3000, 'p'));
        return made;
    }
    void sendFile(const rt::FilePtr& file, const QString& kind = QStringLiteral("image"))
    {
        auto item = rt::make<UploadFileVO>();
        item->setType(kind);
        item->setName(file->name());
        item->setSize(3000);
        item->setData(rt::toValue(file));
        view->messageInput()->dispatchEvent(
            rt::makeEvent<ActionEvent>(os::ui::collaboration::chat::ChatInputController::SEND, rt::toValue(item)));
    }
    void announce(const QString& data = MessageController::CHAT_MESSAGE)
    {
        // This tells listeners that there is news but puts nothing in the inbox. A test sets the
        // inbox's messages first.
        MessageController::getInstance()->dispatchEvent(
            rt::makeEvent<ActionEvent>(MessageController::NEW_MESSAGES, Value(data)));
    }
    static std::shared_ptr<TbMessageVO> entry(const QString& destination, const QString& lastMessageId,
                                              const QString& type = QStringLiteral("personalChat"))
    {
        // An inbox entry names its conversation by the destination and the newest message by its
        // id. The text is not in it, so the view has to fetch that from the server.
        auto made = rt::make<TbMessageVO>();
        made->setId(QStringLiteral("e-") + destination);
        made->setType(type);
        made->setDestination(destination);
        made->setLastMessageId(lastMessageId);
        made->setReceived(QStringLiteral("1"));
        return made;
    }
    // The list's scroll position and the distance left to its end.
    double position() const { return view->conversationList()->dataGroup()->verticalScrollPosition(); }
    double toEnd() const
    {
        const auto group = view->conversationList()->dataGroup();
        // With a content height of 1000, a list height of 500 and a position of 300, 200 are left.
        // Zero means that the end is in view.
        return group->contentHeight() - group->height() - group->verticalScrollPosition();
    }
};

TEST_F(ChatViewTest, AHostsActivationLoadsTheNewestFiveAndTheTopPagesOlderOnesInPlace)
{
    seed(12);
    open(rt::make<ChatView>(), xiaolin(), 5);
    EXPECT_EQ(ids(), (QStringList{"h7", "h8", "h9", "h10", "h11"}));
    EXPECT_EQ(view->getTitle(), "小林(在线)");
    // The parts are the controller's name and the user's name from SetUp, followed by the chat
    // folder.
    EXPECT_EQ(view->fileUploadController()->path(), "vesk/demo/chat");
    EXPECT_FALSE(view->isActionBarVisible());
    frame();
    // Without an overflow the end would be at position 0 and the next check would hold for a list
    // that never scrolled.
    ASSERT_GT(view->conversationList()->dataGroup()->contentHeight(), view->conversationList()->dataGroup()->height());
    EXPECT_EQ(toEnd(), 0) << "scrolled to the end";

    // Activated again: nothing reloads.
    view->subview1_viewActivateHandler(nullptr);
    settle();
    // Counted after settling, so that a late second reply would show up here.
    EXPECT_EQ(controllerHeard.count("getChatsResult"), 1);

    // The top: the next five older come in front, and h7 stays where it was on screen.
    const auto group = view->conversationList()->dataGroup();
    const auto rowOf = [&](int index) {
        return std::dynamic_pointer_cast<tk::UIComponent>(group->getElementAt(index));
    };
    group->setVerticalScrollPosition(0);
    tk::LayoutManager::getInstance().validateNow();
    // Taken after the jump to the top has been laid out but before the frame that may start
    // loading, so it is the place of h7 as the user last saw it.
    const double before = rowOf(0)->localToGlobal(QPointF()).y();
    frame();
    ASSERT_TRUE(waitUntil([&] { return chats().size() == 10; }));
    frame();
    frame();
    EXPECT_EQ(ids().first(), "h2");
    // With five rows put in front, h7 has moved from index 0 to index 5. The row must be at the
    // same height on screen as before.
    EXPECT_EQ(rowOf(5)->localToGlobal(QPointF()).y(), before);
    EXPECT_GT(position(), 0);
    // The list was at 0, so keeping the rows in place means scrolling by exactly the height added
    // in front. If the content grew from 900 to 1700, the position would be 800.
    EXPECT_EQ(position(), group->contentHeight() - view->conversationList()->preContentHeight());
}

TEST_F(ChatViewTest, ATextWaits3000msAndLeavingSendsEveryWaitingTextAtOnce)
{
    seed(12);
    open(rt::make<ChatView>(), xiaolin(), 5);
    type(QStringLiteral("晚上好"));
    // No frame has passed yet: the message is shown at once, and it is the sending that waits.
    ASSERT_EQ(chats().size(), 6);
    const MessagePtr first = chats().last();
    EXPECT_EQ(first->content(), "晚上好");
    EXPECT_EQ(first->sendState(), "0");
    // The delay is checked from both sides. At 2999 ms the text still waits, and the next
    // millisecond starts the sending. State "1" comes later, with the server's answer.
    clock.advance(2999);
    settle();
    EXPECT_EQ(first->sendState(), "0");
    clock.advance(1);
    ASSERT_TRUE(waitUntil([&] { return first->sendState() == "1"; }));
    EXPECT_FALSE(first->id().isEmpty());
    frame();
    EXPECT_EQ(toEnd(), 0);

    type(QStringLiteral("一"));
    // The second text is typed 1000 ms after the first, so their delays would end at different
    // times. Removing the view must send both without waiting for either.
    clock.advance(1000);
    type(QStringLiteral("二"));
    EXPECT_EQ(view->pendingTexts(), 2);
    application->removeElement(view);
    EXPECT_EQ(view->pendingTexts(), 0);
    // The fixture still holds the view, so its messages can be read after it has left the stage.
    ASSERT_TRUE(waitUntil([&] { return !states().contains(QStringLiteral("0")); }));
    QStringList stored;
    for (const rt::Value& message : server.chats().history(CONVERSATION))
        stored << message.get(QStringLiteral("content")).toString();
    // The first twelve entries are the seeded ones. What follows must be in the order of typing.
    EXPECT_EQ(stored.mid(12), (QStringList{"晚上好", "一", "二"}));
    // 5000 ms is longer than the 3000 ms delay, so a timer that survived the removal would have
    // fired by now. The count stays at 12 seeded, 1 sent after its delay and 2 sent on leaving.
    clock.advance(5000);
    settle();
    EXPECT_EQ(server.chats().history(CONVERSATION).size(), 15) << "no timer sends again";
}

TEST_F(ChatViewTest, AFailedSendShowsResendAndTheResendSends)
{
    seed(3);
    open(rt::make<ChatView>(), xiaolin(), 3);
    // A sender the server does not take: "saveChat" fails.
    application->userPerson().as<os::ui::person::vo::TbPersonVO>()->setId(Value("8"));
    type(QStringLiteral("会失败"));
    const MessagePtr failing = chats().last();
    clock.advance(ChatView::SEND_DELAY);
    ASSERT_TRUE(waitUntil([&] { return failing->sendState() == "2"; }));
    EXPECT_EQ(controllerHeard.count("sentFault"), 1);

    // The message still bears the refused sender. Putting the real one back lets a later resend
    // succeed.
    failing->setClient(DEMO);
    // State "0" is set by hand to make the message look as if it were on its way, in which case a
    // resend request must do nothing.
    failing->setSendState(QStringLiteral("0"));
    view->conversationList()->dispatchEvent(
        rt::makeEvent<ActionEvent>(os::ui::collaboration::chat::view::ChatList::RE_SEND, rt::toValue(failing)));
    settle();
    EXPECT_EQ(controllerHeard.count("sent"), 0) << "a message being sent is left alone";
    failing->setSendState(QStringLiteral("2"));
    view->conversationList()->dispatchEvent(
        rt::makeEvent<ActionEvent>(os::ui::collaboration::chat::view::ChatList::RE_SEND, rt::toValue(failing)));
    // The state returns to "0" during the dispatch, before any answer, so a second request
    // straight after would be ignored like the one above.
    EXPECT_EQ(failing->sendState(), "0");
    ASSERT_TRUE(waitUntil([&] { return failing->sendState() == "1"; }));
}

TEST_F(ChatViewTest, APictureUploadsThenSendsAndFailedOrRefusedUploadsAreResent)
{
    // The address the bubbles read pictures from.
    uitest::setFileServer(*metamodel(), server.baseUrl() + QStringLiteral("/file"));
    seed(3);
    open(rt::make<ChatView>(), xiaolin(), 3);
    const auto queue = view->fileUploadController();
    sendFile(picture(QStringLiteral("a.png")));
    const MessagePtr sent = chats().last();
    // The address is the queue's path plus the file name, so it is known before the upload has
    // begun.
    EXPECT_EQ(sent->contentURL(), "vesk/demo/chat/a.png");
    EXPECT_EQ(sent->sendState(), "0");
    EXPECT_EQ(queue->uploadFiles()->length(), 0) << "handed over on the next frame";
    ASSERT_TRUE(waitUntil([&] { return sent->sendState() == "1"; }));
    // The upload and the chat message are two steps, and the message counts as sent once both are
    // done.
    EXPECT_TRUE(sent->contentUploaded());
    EXPECT_EQ(server.chats().history(CONVERSATION).last().get(QStringLiteral("contentURL")).toString(),
              "vesk/demo/chat/a.png");
    // The sent picture is the copy its bubble reads, recorded as one of its address.
    const rt::FilePtr copy = rt::File::inStorage(QStringLiteral("vesk/demo/chat/a.png"));
    ASSERT_TRUE(copy->exists());
    EXPECT_EQ(copy->read(), QByteArray(3000, 'p'));
    EXPECT_TRUE(os::ui::control::file::controller::FileManager::isCopyOf(
        QStringLiteral("vesk/demo/chat/a.png"),
        os::ui::control::file::controller::FileUploadController::getFileServerURL() +
            QStringLiteral("/vesk/demo/chat/a.png")));

    // An upload answered 500: failed; the resend uploads again and sends.
    uitest::UploadRecorder recorder;
    ASSERT_TRUE(recorder.listen());
    // The first upload to the recorder is answered with a failure and later ones succeed.
    recorder.failuresLeft = 1;
    // From here uploads go to the recorder, while chat messages still go to the development
    // server.
    queue->setUrl(recorder.url());
    sendFile(picture(QStringLiteral("b.png")));
    const MessagePtr broken = chats().last();
    ASSERT_TRUE(waitUntil([&] { return broken->sendState() == "2"; }));
    EXPECT_FALSE(broken->contentUploaded());
    view->conversationList()->dispatchEvent(
        rt::makeEvent<ActionEvent>(os::ui::collaboration::chat::view::ChatList::RE_SEND, rt::toValue(broken)));
    ASSERT_TRUE(waitUntil([&] { return broken->sendState() == "1"; }));
    // The failed attempt and its repeat. The first picture went to the development server and is
    // not counted.
    EXPECT_EQ(recorder.received.size(), 2u);

    // A queue that refuses the file: failed, the file kept; the resend adds it again.
    const auto list = queue->uploadFiles();
    // A queue without a list cannot take the file, so this fails before any upload starts.
    queue->setUploadFiles(nullptr);
    const rt::FilePtr kept = picture(QStringLiteral("c.png"));
    sendFile(kept);
    const MessagePtr refused = chats().last();
    ASSERT_TRUE(waitUntil([&] { return refused->sendState() == "2"; }));
    // The resend uploads from this same file, so a refusal must not delete it.
    EXPECT_TRUE(kept->exists());
    // The list has to be back before the resend, or the queue would refuse the file a second time.
    queue->setUploadFiles(list);
    view->conversationList()->dispatchEvent(
        rt::makeEvent<ActionEvent>(os::ui::collaboration::chat::view::ChatList::RE_SEND, rt::toValue(refused)));
    ASSERT_TRUE(waitUntil([&] { return refused->sendState() == "1"; }));
    // The refused attempt never reached the recorder, so just one upload is added to the two
    // before.
    EXPECT_EQ(recorder.received.size(), 3u);
}

TEST_F(ChatViewTest, ArrivalsOfThisConversationAppendOnceWhereverItsEntryStands)
{
    seed(3);
    open(rt::make<ChatView>(), xiaolin(), 3);
    const auto inbox = MessageController::getInstance();
    QList<rt::Value> history = server.chats().history(CONVERSATION);
    // The message is put into the server's history behind the view's back. At START + 9,000,000 ms
    // it is later than h2, which is at START + 1,200,000 ms, so it belongs at the end.
    history.append(
        ChatDestination::createChat(QStringLiteral("n1"), XIAOLIN, DEMO, QStringLiteral("新消息"), START + 9e6));
    server.chats().setHistory(CONVERSATION, history);

    // Empty inbox: nothing.
    announce();
    settle();
    EXPECT_EQ(chats().size(), 3);

    auto own = entry(XIAOLIN, QStringLiteral("n1"));
    own->setUnreadCount(2);
    // The entry of this conversation is deliberately second: the view has to look through the
    // inbox and not just at its first entry.
    inbox->setMessages({entry(QStringLiteral("someone"), QStringLiteral("x")), own});
    announce(MessageController::NOTIFY_MESSAGE);
    settle();
    EXPECT_EQ(chats().size(), 3) << "a notification poll adds nothing";
    // The second announcement comes before the first can have been answered, so n1 may be asked
    // for twice. It must still be shown once.
    announce();
    announce();
    ASSERT_TRUE(waitUntil([&] { return chats().size() == 4; })) << controllerHeard.join(u' ').toStdString();
    // Leaves time for a second reply, which would otherwise arrive after the checks.
    settle();
    EXPECT_EQ(ids(), (QStringList{"h0", "h1", "h2", "n1"}));
    EXPECT_EQ(chats().size(), 4) << "announced twice, shown once";
    // The unread count was 2. Showing the message in an open conversation clears it.
    EXPECT_EQ(own->unreadCount(), 0);

    // Closed: deaf to the inbox.
    view->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("close")));
    own->setLastMessageId(QStringLiteral("h0"));
    announce();
    settle();
    EXPECT_EQ(chats().size(), 4);
}

TEST_F(ChatViewTest, TheEditStateHidesTheBarAndRemovesTheSelectedMessages)
{
    seed(12);
    auto made = rt::make<ChatView>();
    made->setContext(rt::toValue(rt::PlainObject::create({{ChatView::LOCATION_MESSAGE_ID, Value("h9")}})));
    // The id in the context reaches the controller as soon as the context is set, before the view
    // is opened.
    EXPECT_EQ(made->chatController()->messageLocationId(), "h9");
    // Cleared again so that open() gets the ordinary load of the newest five.
    made->chatController()->setMessageLocationId(QString());
    open(made, xiaolin(), 5);
    const auto list = view->conversationList();
    const QList<MessagePtr> shown = chats();
    // Selected before the edit state is entered, to show that entering it drops an earlier
    // selection.
    shown[1]->setSelected(true);
    view->setCurrentState(ChatView::EDIT);
    frame();
    EXPECT_FALSE(view->messageInput()->parent()) << "the list alone";
    EXPECT_FALSE(shown[1]->selected()) << "entering clears every selection";
    // The list shows h7 to h11, so indices 1 and 3 are h8 and h10.
    shown[1]->setSelected(true);
    shown[3]->setSelected(true);
    view->editBtn_removeItemHandler();
    frame();
    EXPECT_EQ(view->currentState(), ChatView::NORMAL);
    EXPECT_TRUE(view->messageInput()->parent());
    // (A shorter list at its top asks for older messages in front.)
    EXPECT_EQ(ids().mid(ids().size() - 3), (QStringList{"h7", "h9", "h11"}));
    EXPECT_FALSE(ids().contains(QStringLiteral("h8")) || ids().contains(QStringLiteral("h10")));
    // The removal reaches the server as well: two of the twelve are gone. The list changes at once
    // but the server answers later, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return server.chats().history(CONVERSATION).size() == 10; }));

    // A press outside a bubble closes every message menu; a click on the list folds the bar.
    int closes = 0;
    os::ui::control::PopUpItemMenuManager::getInstance()->addEventListener(
        os::ui::control::PopUpItemMenuManager::OPEN_POPUP_MENU,
        rt::Listener::function([&closes](const rt::EventPtr& e) {
            const auto action = std::dynamic_pointer_cast<ActionEvent>(e);
            // An event with null data asks for every menu to be closed. One with data is about a
            // particular menu and is not counted.
            closes += action && action->data().isNullish() ? 1 : 0;
        }));
    view->messageInput()->showTap();
    // The bar must be open at this point, or the last check would hold without the click having
    // done anything.
    ASSERT_NE(view->messageInput()->state(), os::ui::collaboration::chat::view::ChatInput::NORMAL);
    frame();
    // Half way across the 360 wide stage and 5 below the top of the list, a point outside the
    // bubbles.
    const QPointF inList = list->localToGlobal(QPointF(180, 5));
    stage->mouseDown(inList.x(), inList.y());
    stage->mouseUp(inList.x(), inList.y());
    frame();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(view->messageInput()->state(), os::ui::collaboration::chat::view::ChatInput::NORMAL);
}

TEST_F(ChatViewTest, XiaolinsCannedReplyArrivesThroughThePoll)
{
    seed(12);
    open(rt::make<ChatView>(), xiaolin(), 5);
    type(QStringLiteral("在吗?"));
    clock.advance(ChatView::SEND_DELAY);
    ASSERT_TRUE(waitUntil([&] { return chats().last()->sendState() == "1"; }));
    const auto inbox = MessageController::getInstance();
    inbox->startMonitor();
    // One full interval brings the first poll, which finds the contact's reply to the text just
    // sent.
    clock.advance(inbox->timerIntever());
    ASSERT_TRUE(waitUntil([&] { return chats().last()->content() == ChatDestination::SAMPLE_REPLY; }));
    EXPECT_EQ(chats().last()->client(), XIAOLIN);
    // Five loaded, one typed and one reply.
    EXPECT_EQ(chats().size(), 7);
    // Read here: the entry's unread count is taken off.
    ASSERT_TRUE(inbox->getLastMessage());
    EXPECT_EQ(inbox->getLastMessage()->unreadCount(), 0);
    // A second poll must not bring the same reply again.
    clock.advance(inbox->timerIntever());
    settle();
    EXPECT_EQ(chats().size(), 7) << "one reply per message sent";
    // The inbox is shared by the process, so the polling started here is ended here.
    inbox->stopMonitor();
}

TEST_F(ChatViewTest, AGroupOpenedByItsIdGetsItsGroupAndReloadsOnItsOwnSystemMessage)
{
    // The view gets a plain object with nothing but an id, as when it is opened from a link to the
    // group. It has to fetch the group itself and put it in place of that object.
    open(rt::make<GroupChatView>(),
         rt::toValue(rt::PlainObject::create({{QStringLiteral("id"), Value(ChatDestination::SAMPLE_GROUP_ID)}})), 1);
    EXPECT_EQ(view->chatType(), "groupChat");
    EXPECT_EQ(view->conversationList()->chatType(), "groupChat");
    ASSERT_TRUE(
        waitUntil([&] { return view->data().as<os::ui::collaboration::contacts::vo::SocialGroupVO>() != nullptr; }));
    const auto group = view->data().as<os::ui::collaboration::contacts::vo::SocialGroupVO>();
    EXPECT_EQ(group->name(), "听友群");
    // Shared pointers are compared, so the destination has to be the very same object as the data
    // and not an equal copy.
    EXPECT_EQ(view->destination().as<os::ui::collaboration::contacts::vo::SocialGroupVO>(), group);
    EXPECT_EQ(chats().size(), 1) << "the history stays";

    // Another group's system message reloads nothing; its own does.
    const auto inbox = MessageController::getInstance();
    auto other = entry(QStringLiteral("g2"), QStringLiteral("x"), QStringLiteral("groupChat"));
    other->setContentType(QStringLiteral("systemMessage"));
    inbox->setMessages({other});
    announce();
    settle();
    // The same object still being there shows that the group was not fetched again.
    EXPECT_EQ(view->data().as<os::ui::collaboration::contacts::vo::SocialGroupVO>(), group);
    auto own = entry(ChatDestination::SAMPLE_GROUP_ID, QStringLiteral("s4"), QStringLiteral("groupChat"));
    own->setContentType(QStringLiteral("systemMessage"));
    // The other group's entry stays in the inbox, so the reload has to come from the entry that
    // was added.
    inbox->setMessages({own, other});
    announce();
    ASSERT_TRUE(waitUntil([&] {
        const auto now = view->data().as<os::ui::collaboration::contacts::vo::SocialGroupVO>();
        // A reload yields a new object, so a different pointer is the sign of it. The null check
        // covers the data not being a group at that moment.
        return now && now != group;
    }));
}

} // namespace

namespace {

// Runs without the fixture, since it needs neither a server nor a stage. The chat controller
// refers to its screens by class name, so they must be registered under exactly those names and be
// constructible without arguments. An unregistered name gives a null class, which the assertion
// catches before it is used.
TEST(ChatViewClassesTest, AForwardOpensTheseScreensByTheirNames)
{
    os::mobile::registerMobileClasses();
    const rt::Class* personal = rt::ClassRegistry::instance().find(ChatController::CHAT_VIEW);
    const rt::Class* group = rt::ClassRegistry::instance().find(ChatController::GROUP_CHAT_VIEW);
    ASSERT_TRUE(personal && group);
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatView>(personal->newInstance()));
    const auto made = std::dynamic_pointer_cast<GroupChatView>(group->newInstance());
    ASSERT_TRUE(made);
    // The group type must be there from construction, before any data is set.
    EXPECT_EQ(made->chatType(), "groupChat");
}

} // namespace
