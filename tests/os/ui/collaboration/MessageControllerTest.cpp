// The message inbox on the test clock, against the development server
// signed in as demo (person "7").
#include "os/ui/collaboration/message/MessageController.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/ServerAppTestSupport.h"
#include "os/ui/collaboration/contacts/GetGroupAction.h"
#include "os/ui/collaboration/contacts/GroupModel.h"
#include "os/ui/collaboration/message/GetMessagesAction.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"
#include "tk/core/Application.h"
#include "tk/display/StageRoot.h"
#include "tk/popups/PopUpManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test::inbox {

// The app's top-level application as far as the chat reads it: its signed-in person.
class PersonApplication : public tk::Application {
    RT_OBJECT
public:
    rt::Value userPerson() const { return m_userPerson; }
    void setUserPerson(const rt::Value& person) { m_userPerson = person; }

private:
    rt::Value m_userPerson = rt::Value::null();
};

// Makes the person readable by property name, for code that knows the application as a plain
// tk::Application.
RT_DEFINE_CLASS(PersonApplication, "test.inbox::PersonApplication", b)
{
    b.base<tk::Application>().property("userPerson", &PersonApplication::userPerson, &PersonApplication::setUserPerson);
}

} // namespace test::inbox

namespace {

using devserver::ChatDestination;
using os::ui::collaboration::message::GetMessagesAction;
using os::ui::collaboration::message::MessageController;
using os::ui::collaboration::message::vo::TbMessageVO;
using os::ui::collaboration::message::vo::TbMessageVOPtr;
using rpctest::Value;

// The person's id, which load() sends as the owner and the server keeps the inbox under. The
// sign-in itself uses the name "demo".
const QString DEMO = QStringLiteral("7");

// The id joins type, destination and stamp, so entries that differ in one of them can be told
// apart: "phoneRecord", "5" and 900 give "phoneRecord5900". The entry counts as not yet received
// unless the caller passes "1".
TbMessageVOPtr entry(const QString& type, const QString& destination, double stamp, int unread,
                     const QString& received = QStringLiteral("0"))
{
    auto e = rt::make<TbMessageVO>();
    e->setId(type + destination + QString::number(stamp));
    e->setType(type);
    e->setDestination(destination);
    e->setSendTimestamp(stamp);
    e->setUnreadCount(unread);
    e->setReceived(received);
    return e;
}

// Keeps the order of the entries, so one comparison checks both which conversations are listed and
// which is on top.
QStringList destinations(const QList<TbMessageVOPtr>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e->destination();
    return out;
}

// The stamp as persisted, read past the inbox, so a test can tell it apart from lastMessageDate().
// It is nullish once a sign-out has cleared it.
rt::Value stored()
{
    return os::kernel::Kernel::persistenceManager()->getProperty(MessageController::LAST_MESSAGE_DATE_KEY);
}

// Runs the one shared MessageController against a server of its own for each test. Because the
// controller outlives the fixture, TearDown has to bring it back to its signed-out state. The
// clock is declared first, so it is destroyed after the members that follow it.
struct MessageControllerTest : rpctest::RpcTest {
    rt::TestClock clock;
    QTemporaryDir storage;
    devserver::DevServer server;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<test::inbox::PersonApplication> application;
    std::shared_ptr<MessageController> inbox;
    // The data of each NEW_MESSAGES event in the order heard, or "?" for an event that is no
    // ActionEvent.
    QStringList arrivals;

    void SetUp() override
    {
        RpcTest::SetUp();
        rt::registerClasses<test::inbox::PersonApplication>();
        rt::ApplicationStorage::setDirectory(storage.path());
        application = rt::make<test::inbox::PersonApplication>();
        stage->setStageSize(360, 640);
        stage->addChild(application);
        server.users().setIterations(1000);
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        server.users().add(QStringLiteral("user:vesk/alice"), QStringLiteral("alice"));
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        // The address is read after the start has succeeded, and before the inbox can send a
        // request.
        setServer(Value(server.baseUrl()));
        inbox = MessageController::getInstance();
        inbox->addEventListener(MessageController::NEW_MESSAGES, rt::Listener::function([this](const rt::EventPtr& e) {
                                    const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                                    arrivals << (action ? action->data().toString() : QStringLiteral("?"));
                                }));
    }
    void TearDown() override
    {
        // Disposes as at sign-out, which also clears the notifications and the stamp that a plain
        // dispose keeps. It runs while storage still points at this test's folder.
        inbox->dispose(true);
        // Lets work still under way finish before the pop-ups are cleared.
        settle();
        // The pop-up manager is shared as well: a notice left open would turn up in notices() of
        // the next test.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        inbox.reset();
        application.reset();
        RpcTest::TearDown();
        rt::ApplicationStorage::reset();
    }

    // Signs in in two steps: the security manager opens the session on the server, then the
    // application gets the person whose id the chat reads. The two are given separately, as "demo"
    // with "7" or "alice" with "1". A failed assertion leaves this helper but not the test that
    // called it.
    void signInAs(const QString& user, const QString& personId)
    {
        const auto manager = os::ui::security::SecurityManager::getInstance();
        bool done = false;
        manager->addEventListener(os::ui::security::SecurityManager::LOGIN,
                                  rt::Listener::function([&done](const rt::EventPtr&) { done = true; }));
        manager->login("user", "vesk", user, user, Value(uitest::xml("<application name=\"vesk\"/>")));
        ASSERT_TRUE(waitUntil([&] { return done; }));
        // The event ends the wait; whether the session is authenticated is checked on its own.
        ASSERT_TRUE(manager->authenticated());
        auto person = rt::make<os::ui::person::vo::TbPersonVO>();
        person->setId(Value(personId));
        application->setUserPerson(rt::toValue(person));
    }
    bool waitUntil(const std::function<bool()>& done) { return uitest::waitUntil(clock, done); }
    void settle() { uitest::settle(clock); }
    // The room's load: its own action with the owner's filter (the caller keeps it).
    std::shared_ptr<GetMessagesAction> load(QStringList* heard = nullptr)
    {
        // The list behind `heard` must live until the answer has come, as the listeners keep its
        // pointer. With null the events are dropped.
        auto action = rt::make<GetMessagesAction>();
        action->setContext(Value(rt::Array::create(
            {Value(rt::PlainObject::create({{QStringLiteral("owner"), Value(DEMO)}})), Value(0), Value(0)})));
        for (const QString& type : {QStringLiteral("result"), QStringLiteral("fault")})
            action->addEventListener(type, rt::Listener::function([heard](const rt::EventPtr& e) {
                                         if (heard)
                                             *heard << e->type();
                                     }));
        // Comes after the listeners are in place, so no answer can be missed.
        action->execute();
        return action;
    }
    // Counts the requests that reached the server, not those the client has just sent. A test that
    // expects no further call therefore settles first and counts afterwards.
    qsizetype calls(const QString& operation)
    {
        qsizetype n = 0;
        for (const auto& call : server.destinations().calls())
            n += call.operation == operation;
        return n;
    }
    // One tick of the poll, answered.
    void poll()
    {
        // Comparing with the count before the tick lets a test poll several times. The monitor
        // must be running and a user signed in, or the tick sends nothing.
        const qsizetype before = calls(QStringLiteral("getNewMessages"));
        clock.advance(inbox->timerIntever());
        // The request is still out right after the tick; its answer is taken in while answered()
        // waits.
        EXPECT_TRUE(inbox->polling());
        EXPECT_TRUE(answered());
        EXPECT_EQ(calls(QStringLiteral("getNewMessages")), before + 1);
    }
    // Whether the poll out has been answered.
    bool answered()
    {
        return waitUntil([&] { return !inbox->polling(); });
    }
    // The messages of the open notices, in the pop-up manager's order; pop-ups of other kinds are
    // passed over.
    static QStringList notices()
    {
        QStringList messages;
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            if (const auto notice = std::dynamic_pointer_cast<os::ui::window::Notice>(popUp))
                messages << notice->message();
        return messages;
    }
};

// Loads one entry of each of three kinds, with 2, 3 and 1 unread, and checks what each adds to the
// counters, the list and the stamp.
TEST_F(MessageControllerTest, AFullLoadCountsByKindReadsConnectedCallsAndLeavesNotificationsOut)
{
    auto call = entry(QStringLiteral("phoneRecord"), QStringLiteral("5"), 900, 2);
    call->setContentType(QStringLiteral("phone"));
    // With content type "phone" and state "1" the call counts as connected, so the load marks it
    // received and its 2 unread become 0.
    call->setState(QStringLiteral("1"));
    auto personal = entry(MessageController::PERSONAL_CHAT, QStringLiteral("9"), 800, 3);
    auto notice = entry(MessageController::NOTIFY_MESSAGE, QStringLiteral("sys"), 700, 1);
    int announced = 0;
    inbox->addEventListener(
        QStringLiteral("propertyChange"), rt::Listener::function([&](const rt::EventPtr& e) {
            // Adds one for a change of "messages" and zero for other properties, so changes of the
            // counters do not disturb the count.
            announced += std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString() == "messages";
        }));
    inbox->setMessages({call, personal, notice});
    // The notification is missing from the list although its 1 unread is counted below.
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"5", "9"}));
    EXPECT_EQ(call->received(), "1");
    EXPECT_EQ(call->unreadCount(), 0);
    EXPECT_EQ(inbox->callUnReadCount(), 0);
    EXPECT_EQ(inbox->pesonalChatUnReadCount(), 3);
    // The chat total is the personal 3; the notification's 1 is kept apart from it.
    EXPECT_EQ(inbox->chatMessageUnReadCount(), 3);
    EXPECT_EQ(inbox->notifyMessageUnReadCount(), 1);
    EXPECT_EQ(inbox->lastMessageDate(), 900);
    // The load also writes the newest stamp, 900, to storage.
    EXPECT_EQ(stored().toNumber(), 900);
    // The list is announced once as a whole, not once for each entry.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(inbox->getLastMessage(), call);

    // A second load starts the counters afresh, but for the notifications.
    inbox->setMessages({entry(MessageController::GROUP_CHAT, QStringLiteral("g1"), 950, 4)});
    EXPECT_EQ(inbox->pesonalChatUnReadCount(), 0);
    EXPECT_EQ(inbox->groupChatUnReadCount(), 4);
    // The total follows the new load, 0 personal and 4 group, instead of growing from 3 to 7.
    EXPECT_EQ(inbox->chatMessageUnReadCount(), 4);
    EXPECT_EQ(inbox->notifyMessageUnReadCount(), 1);
}

TEST_F(MessageControllerTest, LocalUpdatesPutEntriesOnTopAndMoveOnlyTheirKindsCounter)
{
    auto a = entry(MessageController::PERSONAL_CHAT, QStringLiteral("9"), 800, 3);
    auto b = entry(MessageController::GROUP_CHAT, QStringLiteral("g1"), 700, 2);
    // removeMessageByChatId goes by this id, while removeMessages goes by the destination.
    a->setLastMessageId(QStringLiteral("c1"));
    inbox->setMessages({a, b});

    // An entry not in the inbox goes on top and moves no counter.
    auto stranger = entry(MessageController::PERSONAL_CHAT, QStringLiteral("12"), 100, 5, QStringLiteral("1"));
    // Taking 5 off for an entry that was never counted would bring the personal counter from 3 to
    // -2.
    inbox->updateSelfMessage(stranger, -5);
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"12", "9", "g1"}));
    EXPECT_EQ(inbox->pesonalChatUnReadCount(), 3);

    // Reading the group conversation clears its count.
    inbox->updateRemoteMessageState(b);
    // The entry moves from the bottom to the top and is not listed twice.
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"g1", "12", "9"}));
    EXPECT_EQ(b->received(), "1");
    EXPECT_EQ(inbox->groupChatUnReadCount(), 0);
    // Before the reading the total was 3 + 2 = 5; the group's 2 leave it together with the group's
    // own counter.
    EXPECT_EQ(inbox->chatMessageUnReadCount(), 3);
    // Reading the same entry again takes nothing off, so the counter stays at 0 and does not reach
    // -2.
    inbox->updateRemoteMessageState(b);
    EXPECT_EQ(inbox->groupChatUnReadCount(), 0);

    // A null id removes nothing, even though two of the listed entries were never given a last
    // message id.
    inbox->removeMessageByChatId(QString());
    EXPECT_EQ(inbox->messages().size(), 3);
    // "c1" was set on the entry for "9", so that conversation goes.
    inbox->removeMessageByChatId(QStringLiteral("c1"));
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"g1", "12"}));
    inbox->removeMessages(QStringLiteral("g1"));
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"12"}));
}

// Follows the sample entry from the first load, through a second one that needs no request, to the
// mark it gets on the server when it is read.
TEST_F(MessageControllerTest, TheRoomsLoadFillsTheInboxOnceAndTheServerMarksReadOnlyTheOwnersEntry)
{
    signInAs(QStringLiteral("demo"), DEMO);
    QStringList heard;
    const auto first = load(&heard);
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QStringList{"result"});
    ASSERT_EQ(destinations(inbox->messages()), QStringList{ChatDestination::SAMPLE_CONTACT_ID});
    EXPECT_EQ(inbox->pesonalChatUnReadCount(), 1);
    EXPECT_EQ(calls(QStringLiteral("getMessages")), 1);

    // On a filled inbox: no call, no answer, the inbox as its data.
    QStringList again;
    // The filled inbox is handed over as the action's data without a result event, so a caller has
    // to look at the data and not wait for an event.
    const auto second = load(&again);
    // Gives a request sent by mistake the time to reach the server before the calls are counted.
    settle();
    EXPECT_TRUE(again.isEmpty());
    EXPECT_EQ(calls(QStringLiteral("getMessages")), 1);
    EXPECT_EQ(MessageController::entriesOf(second->data()), inbox->messages());

    // Opened twice before the server answers: one request.
    const TbMessageVOPtr sample = inbox->messages().first();
    inbox->updateRemoteMessageState(sample);
    // Undoes the mark by hand. Otherwise the second reading could be passed over as already
    // received, and the test would not show that a request still out holds back another.
    sample->setReceived(QStringLiteral("0"));
    inbox->updateRemoteMessageState(sample);
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("receiveMessage")) > 0; }));
    // The wait above ends at the first request; settling gives a second one the chance to show up.
    settle();
    EXPECT_EQ(calls(QStringLiteral("receiveMessage")), 1);
    // Looks at the server's own copy, since the local entry is marked without waiting for the
    // answer.
    EXPECT_EQ(server.chats().inbox(DEMO).first().get(QStringLiteral("received")).toString(), "1");
}

// Runs three polls over one inbox: two chat messages, nothing new, then two notifications. The
// expected values build on those of the poll before.
TEST_F(MessageControllerTest, ThePollMergesByConversationCountsArrivalsAndAnnouncesThem)
{
    signInAs(QStringLiteral("demo"), DEMO);
    // The action is kept in a variable so that it lives until its answer has filled the inbox.
    const auto loading = load();
    ASSERT_TRUE(waitUntil([&] { return !inbox->messages().isEmpty(); }));
    inbox->startMonitor();
    // The stamps of the posts below are counted from this one, which makes each of them newer than
    // the loaded entry.
    const double start = inbox->lastMessageDate();

    // Belongs to the conversation already in the inbox, so it must take the place of that entry
    // and not add a second one.
    server.chats().post(DEMO, ChatDestination::createEntry("n1", MessageController::PERSONAL_CHAT,
                                                           ChatDestination::SAMPLE_CONTACT_ID,
                                                           ChatDestination::SAMPLE_CONTACT_NAME, start + 20, 2));
    server.chats().post(
        DEMO, ChatDestination::createEntry("n2", MessageController::PERSONAL_CHAT, "10", "小周", start + 10, 1));
    poll();
    // The reply comes newest first, each goes on top in turn: the older ends first.
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"10", "9"}));
    EXPECT_EQ(inbox->messages()[1]->id(), "n1");
    // The counter goes from the sample's 1 to 3, not to 1 + 2 + 1 = 4.
    EXPECT_EQ(inbox->pesonalChatUnReadCount(), 3);
    EXPECT_EQ(inbox->chatMessageUnReadCount(), 3);
    // Two messages in one reply make one event.
    EXPECT_EQ(arrivals, QStringList{"chatMessage"});
    // The stamp is that of the newest message, "n1", although the older "n2" was put in last and
    // stands on top.
    EXPECT_EQ(inbox->lastMessageDate(), start + 20);
    EXPECT_EQ(stored().toNumber(), start + 20);
    EXPECT_TRUE(notices().isEmpty());

    // Nothing new: nothing moves.
    poll();
    // An empty reply raises no event, so the one from the first poll is still the only one.
    EXPECT_EQ(arrivals.size(), 1);

    // Notifications only: counted, toasted, announced once; the inbox stays.
    server.chats().post(
        DEMO, ChatDestination::createEntry("s1", MessageController::NOTIFY_MESSAGE, "sys", "系统", start + 40, 1));
    server.chats().post(
        DEMO, ChatDestination::createEntry("s2", MessageController::NOTIFY_MESSAGE, "sys", "系统", start + 30, 1));
    poll();
    EXPECT_EQ(arrivals, (QStringList{"chatMessage", "notifyMessage"}));
    // Two notifications in one reply raise a single notice.
    EXPECT_EQ(notices(), QStringList{MessageController::NEW_NOTIFICATION});
    EXPECT_EQ(inbox->notifyMessageUnReadCount(), 2);
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"10", "9"}));
    // Notifications move the stamp on, here from start + 20 to start + 40, even though they are
    // not listed.
    EXPECT_EQ(inbox->lastMessageDate(), start + 40);

    // A plain dispose (a room closing) keeps the notifications and the stamp.
    inbox->dispose();
    EXPECT_FALSE(inbox->monitoring());
    EXPECT_TRUE(inbox->messages().isEmpty());
    EXPECT_EQ(inbox->chatMessageUnReadCount(), 0);
    EXPECT_EQ(inbox->notifyMessageUnReadCount(), 2);
    EXPECT_EQ(inbox->lastMessageDate(), start + 40);
}

TEST_F(MessageControllerTest, OnePollIsOutAtATimeAndTheStampNeverMovesBack)
{
    signInAs(QStringLiteral("demo"), DEMO);
    // Newer than anything the server holds.
    const double newest = 2e12;
    // The load takes over the entry's stamp, so what the server holds is older than the inbox.
    inbox->setMessages({entry(MessageController::PERSONAL_CHAT, QStringLiteral("9"), newest, 0)});
    inbox->startMonitor();
    // Two ticks before the server answers the first: one request.
    clock.advance(inbox->timerIntever());
    // This tick falls while the first request is still out, so it is skipped and not made up for
    // later.
    clock.advance(inbox->timerIntever());
    EXPECT_TRUE(answered());
    settle();
    EXPECT_EQ(calls(QStringLiteral("getNewMessages")), 1);
    // With the answer in, the next tick sends again.
    poll();

    // A reply that starts older than the stamp (overtaken) is merged but leaves the stamp.
    server.destinations().add(
        ChatDestination::MESSAGE_NAME, QStringLiteral("getNewMessages"), [](const rt::ValueList&, devserver::Session&) {
            // Takes the place of the server's own answer and hands out the entry stamped 300,
            // whatever stamp the client asks from.
            return Value(rt::Array::create(
                {ChatDestination::createEntry("old", MessageController::PERSONAL_CHAT, "11", "小王", 300, 1)}));
        });
    poll();
    EXPECT_EQ(destinations(inbox->messages()), (QStringList{"11", "9"}));
    // The entry stamped 300 is on top now, yet the stamp stays at 2e12.
    EXPECT_EQ(inbox->lastMessageDate(), newest);
    EXPECT_EQ(stored().toNumber(), newest);
}

TEST_F(MessageControllerTest, SignedOutTicksSendNothingAndSignOutStartsAfresh)
{
    // Fills the inbox without a sign-in: one notification, one personal message and the stamp 500,
    // all of which the sign-out below must clear.
    inbox->setMessages({entry(MessageController::NOTIFY_MESSAGE, QStringLiteral("sys"), 500, 1),
                        entry(MessageController::PERSONAL_CHAT, QStringLiteral("9"), 400, 1)});
    inbox->startMonitor();
    clock.advance(inbox->timerIntever() * 2);
    settle();
    EXPECT_EQ(calls(QStringLiteral("getNewMessages")), 0);
    // The monitor keeps running while nobody is signed in, so polling resumes after the sign-in
    // without another startMonitor().
    EXPECT_TRUE(inbox->monitoring());

    // A poll out at sign-out is dropped with the inbox.
    signInAs(QStringLiteral("demo"), DEMO);
    clock.advance(inbox->timerIntever());
    ASSERT_TRUE(inbox->polling());
    inbox->dispose(true);
    EXPECT_FALSE(inbox->polling());
    // The request was already sent and still reaches the server; settling afterwards lets its
    // reply come back to an inbox that must ignore it.
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("getNewMessages")) == 1; }));
    settle();
    EXPECT_TRUE(inbox->messages().isEmpty());
    EXPECT_TRUE(arrivals.isEmpty());
    EXPECT_EQ(inbox->notifyMessageUnReadCount(), 0);
    // -1 stands for an inbox without a stamp; the 500 is gone here and in storage.
    EXPECT_EQ(inbox->lastMessageDate(), -1);
    EXPECT_TRUE(stored().isNullish());
    EXPECT_FALSE(inbox->monitoring());
}

// load() asks for the inbox of person "7" whoever is signed in, so for alice it is a request for
// someone else's messages.
TEST_F(MessageControllerTest, TheServerAnswersTheInboxOnlyToItsOwner)
{
    signInAs(QStringLiteral("alice"), QStringLiteral("1"));
    QStringList heard;
    const auto loading = load(&heard);
    // Either event ends the wait; the comparison after it tells a refusal from an answer.
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QStringList{"fault"});
    EXPECT_TRUE(inbox->messages().isEmpty());
}

TEST_F(MessageControllerTest, AGroupIsAnsweredOnlyToItsMembers)
{
    using os::ui::collaboration::contacts::GroupModel;
    signInAs(QStringLiteral("demo"), DEMO);
    const auto groups = GroupModel::getInstance();
    // The name passed here does not reach the group: the one checked below comes from the server.
    groups->getGroupFromRemote(ChatDestination::SAMPLE_GROUP_ID, QStringLiteral("ignored"));
    ASSERT_TRUE(waitUntil([&] { return !groups->groups().isEmpty(); }));
    const auto group = groups->groups().first();
    EXPECT_EQ(group->name(), "听友群");
    const rt::ValueList members = group->members();
    ASSERT_EQ(members.size(), 2u);
    // The members arrive as typed persons, not as plain objects. The size is asserted first
    // because the index would otherwise run past the end.
    EXPECT_TRUE(members[1].as<os::ui::person::vo::TbPersonVO>());
    // demo is the signed-in person: 小林 alone finds the group.
    const auto xiaolin = rt::make<os::ui::person::vo::TbPersonVO>();
    xiaolin->setId(Value(ChatDestination::SAMPLE_CONTACT_ID));
    // The group has two members but one is given: the search adds the signed-in person itself.
    EXPECT_EQ(groups->getGroupByChildren({xiaolin->toValue()}), group);

    signInAs(QStringLiteral("alice"), QStringLiteral("1"));
    QStringList heard;
    // Runs the action directly so that its own result or fault can be heard.
    auto action = rt::make<os::ui::collaboration::contacts::GetGroupAction>();
    for (const QString& type : {QStringLiteral("result"), QStringLiteral("fault")})
        action->addEventListener(type, rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    action->setContext(Value(rt::Array::create({Value(ChatDestination::SAMPLE_GROUP_ID), Value(true)})));
    action->execute();
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    // The id that brought demo the group brings alice a fault.
    EXPECT_EQ(heard, QStringList{"fault"});
}

} // namespace
