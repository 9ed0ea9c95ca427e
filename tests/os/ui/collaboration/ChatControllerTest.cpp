// The conversation controller on the test clock, against the development
// server signed in as demo (person "7", talking with 小林, person "9").
#include "os/ui/collaboration/chat/ChatController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/ServerAppTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/collaboration/chat/model/ChatModel.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"
#include "tk/core/Application.h"
#include "tk/display/StageRoot.h"
#include "tk/popups/PopUpManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test::chat {

// The top-level application as the chat reads it: the signed-in person.
class SignedInApplication : public tk::Application {
    // The reflection macro pairs with RT_DEFINE_CLASS below, which ties the registered name to the
    // accessors.
    RT_OBJECT
public:
    rt::Value userPerson() const { return m_person; }
    void setUserPerson(const rt::Value& person) { m_person = person; }

private:
    // Null until signIn() stores a person, so a controller that looked earlier would find nobody
    // signed in.
    rt::Value m_person = rt::Value::null();
};

// Registering userPerson as a property lets it be reached by name on an object known only as a
// tk::Application; the C++ accessors alone would not allow that.
RT_DEFINE_CLASS(SignedInApplication, "test.chat::SignedInApplication", b)
{
    b.base<tk::Application>().property("userPerson", &SignedInApplication::userPerson,
                                       &SignedInApplication::setUserPerson);
}

} // namespace test::chat

namespace {

using devserver::ChatDestination;
using os::ui::collaboration::chat::ChatController;
using os::ui::collaboration::chat::model::ChatModel;
using os::ui::collaboration::chat::vo::TbChatMessageVO;
using os::ui::collaboration::chat::vo::TbChatMessageVOPtr;
using os::ui::collaboration::file::vo::UploadFileVO;
using os::ui::collaboration::message::MessageController;
using rpctest::Value;

// The person's id, not the user name: conversation keys are built from "7", while the server's
// calls carry "demo" as their first argument.
const QString DEMO = QStringLiteral("7");
const QString XIAOLIN = ChatDestination::SAMPLE_CONTACT_ID;

// Runs one controller against a real in-process server. Requests are answered as the test clock is
// driven, so a test starts an action, waits with waitUntil() for an event or a recorded call, and
// then checks both the client's lists and the server's history.
struct ChatControllerTest : rpctest::RpcTest {
    rt::TestClock clock;
    QTemporaryDir storage;
    devserver::DevServer server;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<test::chat::SignedInApplication> application;
    std::shared_ptr<ChatController> chat;
    // Event types in the order the controller dispatched them. Tests compare the last entry or the
    // length, so an event that must not happen shows up as an unexpected entry.
    QStringList heard;

    // The order matters: the class is registered before an instance is made, storage is redirected
    // before anything can be saved, and the server must be running before its address is set and
    // the sign-in is tried. The controller comes last, when a signed-in person exists.
    void SetUp() override
    {
        RpcTest::SetUp();
        rt::registerClasses<test::chat::SignedInApplication>();
        // Stored data goes to a temporary folder that disappears with the fixture; TearDown()
        // takes the redirection back.
        rt::ApplicationStorage::setDirectory(storage.path());
        // The model is a process-wide singleton, so a conversation loaded by an earlier test would
        // otherwise still be there.
        ChatModel::getInstance().dispose();
        application = rt::make<test::chat::SignedInApplication>();
        stage->setStageSize(360, 640);
        // The application has to be on the stage for the chat to find it as the top-level
        // application and read userPerson from it.
        stage->addChild(application);
        server.users().setIterations(1000);
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        setServer(Value(server.baseUrl()));
        signIn();
        chat = rt::make<ChatController>();
        // The listeners keep just the type, which is enough to check order and count. They capture
        // the fixture, so the controller is released in TearDown() while the fixture still exists.
        for (const QString& type : {ChatController::GET_CHATS_RESULT, ChatController::LOCATION_CHATS,
                                    ChatController::FETCH_RESULT, ChatController::CHAT_ADD,
                                    ChatController::GET_CHATS_FAULT, ChatController::SENT, ChatController::SENT_FAULT})
            chat->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
    }
    // Undoes SetUp() while the clock and the server are still alive: the inbox is disposed first,
    // settle() lets pending work run out, and only then are the controller, the shared model and
    // the application let go.
    void TearDown() override
    {
        MessageController::getInstance()->dispose(true);
        settle();
        // The pop-up manager is a singleton as well, so a notice raised by a failing forward would
        // stay open into the next test.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        chat.reset();
        ChatModel::getInstance().dispose();
        application.reset();
        RpcTest::TearDown();
        rt::ApplicationStorage::reset();
    }
    // Signs in as "demo" over the server and then gives the application the matching person. Both
    // halves are needed: the server judges calls by the session, while the controller takes its
    // own id "7" from the person.
    void signIn()
    {
        ASSERT_TRUE(
            uitest::signInOnServer(QStringLiteral("demo"), [this](const auto& done) { return waitUntil(done); }));
        auto person = rt::make<os::ui::person::vo::TbPersonVO>();
        person->setId(Value(DEMO));
        person->setOwner(QStringLiteral("demo"));
        application->setUserPerson(rt::toValue(person));
    }
    // Drives the test clock until the condition holds; the result is false if it never does, which
    // is why callers wrap it in ASSERT_TRUE.
    bool waitUntil(const std::function<bool()>& done) { return uitest::waitUntil(clock, done); }
    void settle() { uitest::settle(clock); }

    // The contact in the loose form the controller accepts: the id becomes the second half of the
    // key "7@9", and the name ends up on prepared messages.
    static Value xiaolin()
    {
        return Value(rt::PlainObject::create({{QStringLiteral("id"), Value(XIAOLIN)},
                                              {QStringLiteral("name"), Value(ChatDestination::SAMPLE_CONTACT_NAME)},
                                              {QStringLiteral("icon"), Value("/vesk/xiaolin/icon/xiaolin.png")}}));
    }
    // A history of `count` messages "h0".."h<count-1>", a minute apart.
    void history(int count)
    {
        QList<rt::Value> messages;
        // Even messages go from demo to 小林 and odd ones come back. For i = 1 that is "h1" from "9"
        // to "7" with the text "m1", sent at 1767222060000, one minute after "h0".
        for (int i = 0; i < count; ++i)
            messages << ChatDestination::createChat(QStringLiteral("h%1").arg(i), i % 2 ? XIAOLIN : DEMO,
                                                    i % 2 ? DEMO : XIAOLIN, QStringLiteral("m%1").arg(i),
                                                    1767222000000.0 + i * 60000.0);
        // Stored under "7@9". The server treats "9@7" as the same conversation, and the tests use
        // both spellings.
        server.chats().setHistory(DEMO + u'@' + XIAOLIN, messages);
    }
    // The ids on display, oldest first. A message the server has not confirmed has no id yet and
    // appears as "-", so it cannot vanish unnoticed from a joined list.
    QStringList shown() const
    {
        QStringList ids;
        for (const auto& m : chat->shownChats())
            ids << (m->id().isEmpty() ? QStringLiteral("-") : m->id());
        return ids;
    }
    // Loads 小林's conversation and waits for its first answer.
    void load()
    {
        // Counting from the present length keeps this usable when events were heard before. A
        // fault ends the wait too, so callers still check what arrived.
        const qsizetype before = heard.size();
        chat->getChats(xiaolin(), ChatController::PERSONAL_CHAT, 0);
        ASSERT_TRUE(waitUntil([&] { return heard.size() > before; }));
    }
    // The calls the server recorded for one operation, in order of arrival. It doubles as a
    // counter for asserting that something cost exactly one call, or none.
    QList<devserver::DestinationRegistry::Call> calls(const QString& operation)
    {
        QList<devserver::DestinationRegistry::Call> found;
        for (const auto& call : server.destinations().calls())
            if (call.operation == operation)
                found << call;
        return found;
    }
    // Turns a call's array argument into strings; a value that is not an array gives an empty
    // list, which then fails the comparison instead of crashing.
    static QStringList texts(const rt::Value& list)
    {
        QStringList out;
        if (const auto array = list.as<rt::Array>())
            for (const auto& v : array->items())
                out << v.toString();
        return out;
    }
    // Prepares a text message for 小林 without sending it. The message is shown at once, stays
    // without an id, and goes to the server only when the test calls send().
    TbChatMessageVOPtr prepareText(const QString& text)
    {
        auto item = rt::make<UploadFileVO>();
        item->setType(QStringLiteral("message"));
        item->setData(Value(text));
        return chat->prepareSend(item, ChatController::PERSONAL_CHAT, xiaolin());
    }
};

// The newest five messages come first, and fetch() puts older ones in front. A message to locate
// widens the first page until it is included, and an id that is not found falls back to the newest
// five.
TEST_F(ChatControllerTest, PagesTheHistoryFiveAtATimeAndReachesALocatedMessage)
{
    const struct {
        int count;
        QString located;
        QString firstEvent;
        // With 6 messages the first page is h1 to h5 and one fetch adds h0. With 12 and "h3" to
        // locate, the newest five would begin at h7, so the first page reaches back to h1 and a
        // single fetch completes it.
        QStringList pages; // the shown list after each fetch, the first page included
    } cases[] = {
        {0, {}, "getChatsResult", {""}},
        {6, {}, "getChatsResult", {"h1 h2 h3 h4 h5", "h0 h1 h2 h3 h4 h5"}},
        {12, "h3", "locationChats", {"h1 h2 h3 h4 h5 h6 h7 h8 h9 h10 h11", "h0 h1 h2 h3 h4 h5 h6 h7 h8 h9 h10 h11"}},
        {7, "nowhere", "locationChats", {"h2 h3 h4 h5 h6", "h0 h1 h2 h3 h4 h5 h6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Each case starts from an empty model and a new controller; otherwise the history of the
        // previous case would still count as loaded.
        ChatModel::getInstance().dispose();
        chat = rt::make<ChatController>();
        heard.clear();
        // The listeners from SetUp() belonged to the controller just replaced, so the events of
        // interest are attached again. A fault is not among them and would show as a timeout in
        // load().
        chat->addEventListener(ChatController::GET_CHATS_RESULT,
                               rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
        chat->addEventListener(ChatController::LOCATION_CHATS,
                               rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
        chat->addEventListener(ChatController::FETCH_RESULT,
                               rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
        history(c.count);
        // Has to be set before the load, whose answer uses it up: the location is empty again
        // afterwards, so it cannot affect a later load.
        chat->setMessageLocationId(c.located);
        load();
        // Exactly one event per load: a located load reports locationChats in place of
        // getChatsResult, even when the id was not found.
        EXPECT_EQ(heard, QStringList{c.firstEvent});
        EXPECT_TRUE(chat->messageLocationId().isEmpty());
        EXPECT_EQ(shown().join(u' '), c.pages.first());
        // Starts at 1 because load() already brought the first page. No waiting is needed, since
        // fetch() takes its messages from the history already received.
        for (qsizetype page = 1; page < c.pages.size(); ++page) {
            chat->fetch();
            EXPECT_EQ(shown().join(u' '), c.pages.at(page));
            EXPECT_EQ(heard.last(), "fetchResult");
        }
        // With the oldest message on display the offset is 0, and a further fetch() must neither
        // dispatch anything nor call the server.
        const qsizetype events = heard.size();
        chat->fetch();
        EXPECT_EQ(heard.size(), events) << "paging has ended";
        EXPECT_EQ(chat->offset(), 0);
        EXPECT_EQ(calls(QStringLiteral("getChats")).size(), 1) << "later pages cost no call";
        // Empties the record so that the next case can again expect exactly one getChats.
        server.destinations().clearCalls();
    }
}

// Checks the arguments of getChats for a personal and a group conversation, and the side effect of
// opening one: its unread inbox entry is reported to the server and cleared locally.
TEST_F(ChatControllerTest, AsksByTheConversationKeyAndMarksTheConversationsUnreadEntryRead)
{
    // demo's inbox holds one unread entry from 小林.
    const auto inbox = MessageController::getInstance();
    auto unread = rt::make<os::ui::collaboration::message::vo::TbMessageVO>();
    unread->setId(QStringLiteral("m1"));
    unread->setType(MessageController::PERSONAL_CHAT);
    // The entry is matched to the conversation by its type and by this id, so both have to agree
    // with what load() opens.
    unread->setDestination(XIAOLIN);
    unread->setUnreadCount(2);
    unread->setReceived(QStringLiteral("0"));
    inbox->setMessages({unread});
    load();
    ASSERT_EQ(calls(QStringLiteral("getChats")).size(), 1);
    const rt::ValueList personal = calls(QStringLiteral("getChats")).first().arguments;
    EXPECT_EQ(personal.at(0).toString(), "demo");
    // A personal key is the own id, "@" and the contact's id. The group below is asked for by its
    // bare id "g1".
    EXPECT_EQ(personal.at(1).toString(), "7@9");
    EXPECT_EQ(personal.at(2).toString(), "personalChat");
    EXPECT_EQ(personal.at(3).toNumber(), 0);
    EXPECT_EQ(personal.at(4).toNumber(), 0);
    // No history was set in this test, so these are the sample messages the server starts with.
    EXPECT_EQ(shown(), (QStringList{"s1", "s2", "s3"}));
    // Marking as read is a call of its own that may come after the history's answer, so it needs a
    // separate wait.
    ASSERT_TRUE(waitUntil([&] { return !calls(QStringLiteral("receiveMessage")).isEmpty(); }));
    EXPECT_EQ(calls(QStringLiteral("receiveMessage")).first().arguments.at(0).toString(), "m1");
    EXPECT_EQ(inbox->messages().first()->unreadCount(), 0);

    // A second controller with its own listener; its events do not reach heard, which records the
    // fixture's controller alone.
    auto group = rt::make<ChatController>();
    bool loaded = false;
    group->addEventListener(ChatController::GET_CHATS_RESULT,
                            rt::Listener::function([&](const rt::EventPtr&) { loaded = true; }));
    group->getChats(Value(rt::PlainObject::create({{QStringLiteral("id"), Value(ChatDestination::SAMPLE_GROUP_ID)}})),
                    ChatController::GROUP_CHAT);
    ASSERT_TRUE(waitUntil([&] { return loaded; }));
    EXPECT_EQ(calls(QStringLiteral("getChats")).last().arguments.at(1).toString(), "g1");
    EXPECT_EQ(group->shownChats().size(), 1);

    // Another's conversation is refused, and nothing changes.
    auto stranger = rt::make<ChatController>();
    QStringList strangerHeard;
    stranger->addEventListener(ChatController::GET_CHATS_FAULT,
                               rt::Listener::function([&](const rt::EventPtr& e) { strangerHeard << e->type(); }));
    stranger->getChats(Value(rt::PlainObject::create({{QStringLiteral("id"), Value("g-other")}})),
                       ChatController::GROUP_CHAT);
    ASSERT_TRUE(waitUntil([&] { return !strangerHeard.isEmpty(); }));
    EXPECT_TRUE(stranger->shownChats().isEmpty());
    // A refused load leaves the offset at -1, which differs from the 0 of a history paged to its
    // beginning.
    EXPECT_EQ(stranger->offset(), -1);
}

// Follows sendState through its values: "0" once prepared, "1" once the server has confirmed, "2"
// after a refusal. The message object stays the same throughout and is updated in place.
TEST_F(ChatControllerTest, APreparedMessageIsShownAtOnceAndConfirmedByTheServer)
{
    // An empty history makes the later size checks exact: the one stored message must be the one
    // sent here.
    history(0);
    load();
    const TbChatMessageVOPtr message = prepareText(QStringLiteral("晚上好"));
    // Dispatched during prepareSend() itself, so it is checked without waiting and before the
    // server knows of the message.
    EXPECT_EQ(heard.last(), "chatAdd");
    EXPECT_EQ(message->client(), DEMO);
    EXPECT_EQ(message->destination(), XIAOLIN);
    EXPECT_TRUE(message->groupId().isEmpty());
    EXPECT_EQ(message->content(), QString::fromUtf8("晚上好"));
    // The name is that of the contact, not of the sender, although the client is demo.
    EXPECT_EQ(message->name(), ChatDestination::SAMPLE_CONTACT_NAME);
    EXPECT_EQ(message->sendState(), "0");
    EXPECT_EQ(chat->getPrepareSendItem(), message);

    TbChatMessageVOPtr confirmed;
    // The second callback argument is the inbox entry of the conversation, which by then already
    // points to the confirmed id.
    chat->send(nullptr, [&](const TbChatMessageVOPtr& m, const auto& entry) {
        confirmed = m;
        EXPECT_EQ(entry->lastMessageId(), m->id());
    });
    ASSERT_TRUE(waitUntil([&] { return heard.last() == "sent"; }));
    EXPECT_EQ(confirmed, message) << "without a message the last shown one goes";
    EXPECT_EQ(message->sendState(), "1");
    // Id and send time come with the confirmation; until then shown() would list the message as
    // "-".
    EXPECT_FALSE(message->id().isEmpty());
    EXPECT_TRUE(message->sendTimeMs().has_value());
    EXPECT_FALSE(message->showDate()) << "no earlier message has a time";
    EXPECT_EQ(MessageController::getInstance()->getLastMessage()->lastMessageId(), message->id());
    EXPECT_EQ(server.chats().history(QStringLiteral("9@7")).size(), 1);

    // A message the server refuses (sent as another person) fails.
    const TbChatMessageVOPtr forged = prepareText(QStringLiteral("冒名"));
    // Changed after preparing, because prepareSend() fills in the signed-in person as the client.
    // The server compares it with the session and refuses.
    forged->setClient(XIAOLIN);
    bool faulted = false;
    chat->send(forged, nullptr, [&](const Value&) { faulted = true; });
    ASSERT_TRUE(waitUntil([&] { return faulted; }));
    EXPECT_EQ(forged->sendState(), "2");
    EXPECT_EQ(heard.last(), "sentFault");
    EXPECT_EQ(chat->shownChats().last(), forged) << "kept for a resend";
    // Still the one confirmed message: the refused one stays on the client and is not stored.
    EXPECT_EQ(server.chats().history(QStringLiteral("7@9")).size(), 1);
}

// Covers a message announced by its id alone: the controller asks the server for it and appends
// the answer.
TEST_F(ChatControllerTest, ANewMessageIsFetchedByItsIdAndAStrangersIsRefused)
{
    history(1);
    load();
    // 小林 writes once more.
    server.chats().setHistory(QStringLiteral("9@7"),
                              server.chats().history(QStringLiteral("7@9")) << ChatDestination::createChat(
                                  QStringLiteral("n1"), XIAOLIN, DEMO, QStringLiteral("在吗"), 2));
    // Just the id is passed, so the text has to come from the server; chatAdd is heard once it is
    // there.
    chat->addNewChatMessage(QStringLiteral("n1"));
    ASSERT_TRUE(waitUntil([&] { return heard.last() == "chatAdd"; }));
    EXPECT_EQ(shown(), (QStringList{"h0", "n1"}));
    // Checked beside shown(), because the conversation's record and the visible list are kept
    // separately and both must grow.
    EXPECT_EQ(chat->userChatRecorders()->chats().size(), 2);

    // An id the server does not give out ends in getChatsFault and leaves the list as it was.
    chat->addNewChatMessage(QStringLiteral("unknown"));
    ASSERT_TRUE(waitUntil([&] { return heard.last() == "getChatsFault"; }));
    EXPECT_EQ(shown(), (QStringList{"h0", "n1"}));
}

// Removal takes effect locally at once, while the server is told in a single call that carries the
// ids it knows. Messages without an id are dropped from the list and not mentioned to it.
TEST_F(ChatControllerTest, RemovingSendsOnlyTheConfirmedIdsInOneCall)
{
    history(3);
    load();
    // A copy of the list taken before the removal, so that h1 can still be reached as stored.at(1)
    // after its neighbours have gone.
    const auto stored = chat->shownChats();
    chat->removeMessages({stored.at(0), stored.at(2)});
    // Checked before any waiting: the messages leave the list without the server's answer.
    EXPECT_EQ(shown(), QStringList{"h1"});
    ASSERT_TRUE(waitUntil([&] { return !calls(QStringLiteral("removeChats")).isEmpty(); }));
    ASSERT_EQ(calls(QStringLiteral("removeChats")).size(), 1);
    EXPECT_EQ(texts(calls(QStringLiteral("removeChats")).first().arguments.at(0)), (QStringList{"h0", "h2"}));
    EXPECT_EQ(server.chats().history(QStringLiteral("7@9")).size(), 1);

    // One confirmed and two unconfirmed: removing the confirmed one and one
    // unconfirmed sends the confirmed id alone and keeps the other.
    const TbChatMessageVOPtr first = prepareText(QStringLiteral("a"));
    const TbChatMessageVOPtr second = prepareText(QStringLiteral("b"));
    chat->removeMessages({stored.at(1), first});
    EXPECT_EQ(chat->shownChats(), QList<TbChatMessageVOPtr>{second});
    EXPECT_EQ(chat->userChatRecorders()->chats(), QList<TbChatMessageVOPtr>{second});
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("removeChats")).size() == 2; }));
    EXPECT_EQ(texts(calls(QStringLiteral("removeChats")).last().arguments.at(0)), QStringList{"h1"});
    chat->removeMessages({second});
    // A call that must not happen cannot be waited for, so all pending work is run out before the
    // count is checked to be still 2.
    settle();
    EXPECT_EQ(calls(QStringLiteral("removeChats")).size(), 2) << "nothing the server knows";
}

// Forwards from one conversation into another. The copy must turn up in the target's loaded
// history, and a refusal must leave that history unchanged and tell the user.
TEST_F(ChatControllerTest, AForwardJoinsALoadedHistoryAndAFailureToasts)
{
    history(2);
    load();
    auto group = rt::make<ChatController>();
    const Value g1 = Value(rt::PlainObject::create({{QStringLiteral("id"), Value(ChatDestination::SAMPLE_GROUP_ID)}}));
    bool loaded = false;
    group->addEventListener(ChatController::GET_CHATS_RESULT,
                            rt::Listener::function([&](const rt::EventPtr&) { loaded = true; }));
    // The group is loaded first, so there is a history to join: it holds one sample message, and
    // the forwarded copy makes two.
    group->getChats(g1, ChatController::GROUP_CHAT);
    ASSERT_TRUE(waitUntil([&] { return loaded; }));

    // Sent through the controller of 小林's conversation; the group's controller sees the copy
    // because the loaded histories are shared through the model.
    chat->forward(g1, ChatController::GROUP_CHAT, {chat->shownChats().first()});
    ASSERT_TRUE(waitUntil([&] { return group->userChatRecorders()->chats().size() == 2; }));
    // A message of its own: the content "m0" is taken over, but the copy belongs to "g1" and is
    // already confirmed.
    const auto copy = group->userChatRecorders()->chats().last();
    EXPECT_EQ(copy->groupId(), "g1");
    EXPECT_EQ(copy->sendState(), "1");
    EXPECT_EQ(copy->content(), "m0");
    EXPECT_EQ(calls(QStringLiteral("saveChats")).size(), 1);
    EXPECT_EQ(server.chats().history(QStringLiteral("g1")).size(), 2);

    chat->forward(Value(rt::PlainObject::create({{QStringLiteral("id"), Value("g-other")}})),
                  ChatController::GROUP_CHAT, {chat->shownChats().first()});
    ASSERT_TRUE(
        waitUntil([&] { return uitest::ServerAppTest::noticeMessages().contains(QString::fromUtf8("转发失败")); }));
    // The refused forward did reach the server as a second saveChats, yet the group's history
    // still has two messages.
    EXPECT_EQ(calls(QStringLiteral("saveChats")).size(), 2);
    EXPECT_EQ(group->userChatRecorders()->chats().size(), 2);
}

} // namespace
