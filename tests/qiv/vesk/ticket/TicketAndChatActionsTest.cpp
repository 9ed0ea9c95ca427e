// The e-ticket and chat-channel requests against the development server:
// where each action goes and with what, the one-call-at-a-time and
// kept-result rules, the entry-code record and the channel's model.

#include "devserver/EntryCodePicture.h"
#include "devserver/ServiceException.h"
#include "devserver/TicketDestination.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/security/SecurityManager.h"
#include "os/zarn/information/InformationListModel.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/selfmedia/aciton/AddSocialInviteInfo.h"
#include "qiv/vesk/selfmedia/aciton/GetAllChatV3Action.h"
#include "qiv/vesk/selfmedia/aciton/GetAllSocialGroup.h"
#include "qiv/vesk/selfmedia/aciton/GetChatInfoAction.h"
#include "qiv/vesk/selfmedia/aciton/GetChatsByCreateAction.h"
#include "qiv/vesk/selfmedia/aciton/GetChatsByTagAction.h"
#include "qiv/vesk/selfmedia/aciton/GetRodTicketListAction.h"
#include "qiv/vesk/selfmedia/aciton/SaveRodTicketUserAction.h"
#include "qiv/vesk/selfmedia/model/SelfmediaModel.h"
#include "qiv/vesk/selfmedia/service/SocialGroupClientService.h"
#include "qiv/vesk/selfmedia/service/SocialInviteClientService.h"
#include "qiv/vesk/selfmedia/service/VeskChatClientService.h"
#include "qiv/vesk/ticket/action/GetChatListAction.h"
#include "qiv/vesk/ticket/action/GetQrCodeListAction.h"
#include "qiv/vesk/ticket/action/GetScanningResultAction.h"
#include "qiv/vesk/ticket/action/GetUserGroupedTicketsAction.h"
#include "qiv/vesk/ticket/action/GetUserTicketsAction.h"
#include "qiv/vesk/ticket/action/GiveAwayAction.h"
#include "qiv/vesk/ticket/vo/ScanningResult.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"
#include "rt/dates/Date.h"
#include "rt/json/Json.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <qrencode.h>

#include <functional>
#include <memory>

namespace {

using os::ui::action::ServiceAction;
using qiv::vesk::ticket::vo::ScanningResult;
namespace aciton = qiv::vesk::selfmedia::aciton;
namespace ticket = qiv::vesk::ticket::action;

// Decodes UTF-8, which literals such as "长河" need; fromLatin1 would turn each of their bytes into
// a character of its own.
rt::Value text(const char* value)
{
    return rt::Value(QString::fromUtf8(value));
}

// Called with {} it gives an empty record, which the channel list calls pass as their first two
// arguments.
rt::Value object(std::initializer_list<std::pair<QString, rt::Value>> entries)
{
    return rt::Value(rt::PlainObject::create(entries));
}

// Runs actions against the development server and collects the types of their answers. In the
// stubbed mode every listed operation goes to `answer`; a derived fixture can clear `stubbed` to
// reach the server's own destinations. A test calls watch() once on each action, then run() for
// each request.
struct TicketAndChatActionsTest : veskest::VeskTest {
    // Every (destination, operation) the cases call answers by `answer`.
    std::function<rt::Value(const QString&, const rt::ValueList&)> answer =
        [](const QString& operation, const rt::ValueList&) { return rt::Value(operation); };

    // Whether the calls go to the recording stand-ins instead of the server's own destinations.
    bool stubbed = true;

    void SetUp() override
    {
        VeskTest::SetUp();
        // Read once, here: a fixture that wants the real destinations must clear the flag before
        // calling this SetUp.
        if (!stubbed)
            return;
        // The stubbed cases make no sign-in, so the ticket destination must let such calls
        // through. The unstubbed mode returns above and keeps the destination's own rule.
        server.destinations().setSecured(devserver::TicketDestination::NAME, false);
        const std::pair<const char*, const char*> operations[] = {
            {"ticketV3ClientServiceRO", "getUserGroupedTickets"},
            {"ticketV3ClientServiceRO", "getUserTickets"},
            {"ticketV3ClientServiceRO", "giveAway"},
            {"ticketV3ClientServiceRO", "getQrCodeList"},
            {"ticketV3ClientServiceRO", "getScanningResult"},
            {"ticketV3ClientServiceRO", "getChatList"},
            {"veskChatClientServiceRO", "getChatInfo"},
            {"veskChatClientServiceRO", "getRodTicketList"},
            {"veskChatClientServiceRO", "saveRodTicketUser"},
            {"veskChatClientServiceRO", "getChatsByTag"},
            {"veskChatClientServiceRO", "getChatsByCreate"},
            {"veskChatClientServiceRO", "getAllChatV3"},
            {"socialGroupClientServiceRO", "getAllSocialGroup"},
            {"socialInviteClientServiceRO", "addSocialInviteInfo"},
        };
        for (const auto& [destination, operation] : operations) {
            const QString name = QString::fromLatin1(operation);
            // The name is captured by value because the loop's string is gone when a call arrives.
            // `answer` is reached through the fixture at call time, so a test may replace it after
            // SetUp.
            server.destinations().add(
                QString::fromLatin1(destination), name,
                [this, name](const rt::ValueList& arguments, devserver::Session&) { return answer(name, arguments); });
        }
    }

    // The answers heard from the actions watched, in order.
    QStringList heard;
    // Listens to a fresh action's answers (a listener added later also hears
    // the earlier answer at once).
    void watch(ServiceAction& action)
    {
        // Only the event type is noted, not the action it came from. Watching one action twice
        // would enter each of its answers twice.
        for (const char* type : {"result", "fault"})
            action.addEventListener(QString::fromLatin1(type),
                                    rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
    }
    // Executes a watched action with the context and waits for its answer.
    QString run(ServiceAction& action, const rt::Value& context)
    {
        // Counts from here, so earlier answers don't end the wait. An action that was never
        // watched adds nothing to heard, and the wait then fails.
        const qsizetype before = heard.size();
        action.setContext(context);
        action.execute();
        EXPECT_TRUE(waitUntil([&] { return heard.size() > before; }));
        // With no answer at all the index is -1, for which value() gives an empty string where
        // at() would assert.
        return heard.value(heard.size() - 1);
    }
};

TEST_F(TicketAndChatActionsTest, EachActionCallsItsOperationWithItsContextInOrder)
{
    // Sent as the first argument of getAllSocialGroup, to show that a record passes through whole
    // and not only plain texts.
    const rt::Value filter = object({{"person", text("7")}});
    // One row for each action: the name it reports, where its call must arrive, and the arguments,
    // which also serve as its context.
    const struct {
        std::shared_ptr<ServiceAction> action;
        const char* name;
        const char* destination;
        const char* operation;
        rt::ValueList arguments;
    } cases[] = {
        {rt::make<ticket::GetUserGroupedTicketsAction>(),
         "getUserGroupedTicketsAction",
         "ticketV3ClientServiceRO",
         "getUserGroupedTickets",
         {text("13800138000")}},
        {rt::make<ticket::GetUserTicketsAction>(),
         "getUserTicketsAction",
         "ticketV3ClientServiceRO",
         "getUserTickets",
         {text("m1"), text("13800138000")}},
        {rt::make<ticket::GiveAwayAction>(),
         "giveAwayAction",
         "ticketV3ClientServiceRO",
         "giveAway",
         {text("t1"), text("13800138000"), text("m1"), text("13900139000")}},
        {rt::make<ticket::GetQrCodeListAction>(),
         "getQrCodeListAction",
         "ticketV3ClientServiceRO",
         "getQrCodeList",
         {text("m1"), text("13800138000")}},
        {rt::make<ticket::GetScanningResultAction>(),
         "getScanningResultAction",
         "ticketV3ClientServiceRO",
         "getScanningResult",
         {text("q1")}},
        // No context: the operation goes without arguments.
        {rt::make<ticket::GetChatListAction>(), "getChatListAction", "ticketV3ClientServiceRO", "getChatList", {}},
        {rt::make<aciton::GetChatInfoAction>(),
         "getChatInfoAction",
         "veskChatClientServiceRO",
         "getChatInfo",
         {text("p1")}},
        {rt::make<aciton::GetRodTicketListAction>(),
         "GetRodTicketListAction",
         "veskChatClientServiceRO",
         "getRodTicketList",
         {text("p1")}},
        {rt::make<aciton::SaveRodTicketUserAction>(),
         "saveRodTicketUserAction",
         "veskChatClientServiceRO",
         "saveRodTicketUser",
         {text("p1"), text("o1")}},
        {rt::make<aciton::GetChatsByTagAction>(),
         "getChatsByTagAction",
         "veskChatClientServiceRO",
         "getChatsByTag",
         {text("tag1")}},
        {rt::make<aciton::GetChatsByCreateAction>(),
         "getChatsByCreateAction",
         "veskChatClientServiceRO",
         "getChatsByCreate",
         {text("u1")}},
        {rt::make<aciton::GetAllSocialGroup>(),
         "getAllSocialGroupAction",
         "socialGroupClientServiceRO",
         "getAllSocialGroup",
         {filter, rt::Value::null(), rt::Value(0), rt::Value(0)}},
        {rt::make<aciton::AddSocialInviteInfo>(text("ignored")),
         "addSocialInviteInfoAction",
         "socialInviteClientServiceRO",
         "addSocialInviteInfo",
         {text("7"), text("c1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared exactly as spelled: GetRodTicketListAction begins with a capital, the other
        // names in the table don't.
        EXPECT_EQ(c.action->name(), QString::fromLatin1(c.name));
        // Drops the calls of the previous case, so the count of one below holds for each case by
        // itself.
        server.destinations().clearCalls();
        watch(*c.action);
        // The empty list becomes a null context and not an empty array, which covers an action run
        // without any context.
        const rt::Value context = c.arguments.empty() ? rt::Value::null() : rt::Value(rt::Array::create(c.arguments));
        EXPECT_EQ(run(*c.action, context), "result");
        ASSERT_EQ(server.destinations().calls().size(), 1);
        const auto& call = server.destinations().calls().front();
        EXPECT_EQ(call.destination, QString::fromLatin1(c.destination));
        EXPECT_EQ(call.operation, QString::fromLatin1(c.operation));
        // Must stop the test on a mismatch, as the loop below uses one index for both lists.
        ASSERT_EQ(call.arguments.size(), c.arguments.size());
        // The arguments arrive decoded as new objects, so their JSON is compared and not their
        // identity: the filter reads {"person":"7"} on both sides.
        for (std::size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(rt::Json::stringify(call.arguments[i]), rt::Json::stringify(c.arguments[i])) << "argument " << i;
        // The default answer echoes the operation's name, so for GetChatInfoAction the result must
        // read "getChatInfo": the action kept the reply to its own call.
        EXPECT_EQ(c.action->result().toString(), QString::fromLatin1(c.operation));
    }
    // The services the actions are made with are those of the channel's proxies.
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::selfmedia::service::VeskChatClientService>(
        rt::make<aciton::GetChatInfoAction>()->service()));
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::selfmedia::service::SocialGroupClientService>(
        rt::make<aciton::GetAllSocialGroup>()->service()));
    // Made without the value that the table's case passes to the constructor. That value,
    // "ignored", must not show up among the call's arguments there either.
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::selfmedia::service::SocialInviteClientService>(
        rt::make<aciton::AddSocialInviteInfo>()->service()));
}

TEST_F(TicketAndChatActionsTest, TheChannelListGoesOnTheServiceItIsGiven)
{
    const auto action = rt::make<aciton::GetAllChatV3Action>();
    EXPECT_EQ(action->name(), "getAllChatV3Action");
    // Unlike the actions in the table above, this one has to be given a service before it is
    // executed.
    EXPECT_FALSE(action->service()) << "none of its own";
    watch(*action);
    // Must come before run(), since the action has nothing to send its call on until then.
    action->setService(rt::toValue(rt::make<qiv::vesk::selfmedia::service::VeskChatClientService>()));
    // Two empty filter records, then the offset and the page size: 0 and 10 ask for the first ten
    // posts.
    const rt::ValueList arguments = {object({}), object({}), rt::Value(0), rt::Value(10)};
    EXPECT_EQ(run(*action, rt::Value(rt::Array::create(arguments))), "result");
    ASSERT_EQ(server.destinations().calls().size(), 1);
    EXPECT_EQ(server.destinations().calls().front().destination, "veskChatClientServiceRO");
    EXPECT_EQ(server.destinations().calls().front().operation, "getAllChatV3");
    EXPECT_EQ(server.destinations().calls().front().arguments.size(), 4u);
}

TEST_F(TicketAndChatActionsTest, OneCallAtATimeANullAnswerKeepsTheResultAndAFaultEndsTheCall)
{
    // The handler holds these two by reference, so changing them between calls sets what the next
    // call gets.
    rt::Value next = text("first");
    bool fault = false;
    answer = [&](const QString&, const rt::ValueList&) -> rt::Value {
        // An exception thrown in the handler reaches the action as a "fault" answer.
        if (fault)
            throw devserver::ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("no"));
        return next;
    };
    const auto action = rt::make<aciton::GetRodTicketListAction>();
    watch(*action);
    const rt::Value context = rt::Value(rt::Array::of({text("p1")}));
    // Twice at once: the second execute is dropped while the first is out.
    action->setContext(rt::Value(rt::Array::of({text("p0")})));
    action->execute();
    // This is the execute that gets dropped. The answer run() hears belongs to the p0 call,
    // although the context has been changed to p1 by now.
    EXPECT_EQ(run(*action, context), "result");
    // Gives a second call, had one gone out, the time to reach the server before the calls are
    // counted.
    settle();
    ASSERT_EQ(server.destinations().calls().size(), 1);
    // The call went with the context as it was at its own execute; setting p1 afterwards doesn't
    // reach it.
    EXPECT_EQ(server.destinations().calls().front().arguments.front().toString(), "p0");
    EXPECT_EQ(action->result().toString(), "first");

    next = rt::Value::null();
    EXPECT_EQ(run(*action, rt::Value(rt::Array::of({text("p1")}))), "result");
    // data() follows the latest answer, null included, whereas result() holds the last answer that
    // was not null.
    EXPECT_TRUE(action->data().isNullish());
    EXPECT_EQ(action->result().toString(), "first") << "a null answer leaves the earlier result";
    QString late;
    action->addEventListener(QStringLiteral("result"),
                             rt::Listener::function([&late](const rt::EventPtr& e) { late = e->type(); }));
    // Checked with no wait in between: the listener must have been called from within
    // addEventListener.
    EXPECT_EQ(late, "result") << "a listener added after the answer hears it at once";

    fault = true;
    EXPECT_EQ(run(*action, rt::Value(rt::Array::of({text("p2")}))), "fault");
    fault = false;
    next = text("again");
    // If the fault left the action marked as busy, this execute would be dropped like the one
    // above and run() would wait in vain.
    EXPECT_EQ(run(*action, rt::Value(rt::Array::of({text("p3")}))), "result") << "the fault ended the call";
    EXPECT_EQ(action->result().toString(), "again");
    // The calls that went out are p0, p1 with the null answer, p2 with the fault, and p3. The
    // dropped execute is not among them.
    EXPECT_EQ(server.destinations().calls().size(), 4);
}

TEST_F(TicketAndChatActionsTest, ADirectCallsListenerAddedAfterTheAnswerIsStillCalled)
{
    // No action is involved here: the service's own listener tells when the answer is in, and only
    // then does the operation get its listener.
    const auto service = rt::make<qiv::vesk::selfmedia::service::VeskChatClientService>();
    bool answered = false;
    service->addResultListener(rt::Listener::function([&answered](const rt::EventPtr&) { answered = true; }));
    const auto operation = service->invoke(QStringLiteral("getChatInfo"), {text("p1")});
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    bool called = false;
    operation->addOperationListener(rt::Listener::function([&called](const rt::EventPtr&) { called = true; }));
    // Nothing waits between adding the listener and this check, so a call made on a later turn
    // would fail it.
    EXPECT_TRUE(called) << "at once";
    EXPECT_EQ(operation->result().toString(), "getChatInfo");
}

TEST_F(TicketAndChatActionsTest, EntryCodesArriveTypedAndAnnounceOnlyANewState)
{
    answer = [](const QString&, const rt::ValueList&) {
        // The alias travels with the record and lets the receiving side build a ScanningResult; a
        // plain object would arrive untyped.
        const auto code = rt::TypedObject::create(ScanningResult::ALIAS);
        code->set(QStringLiteral("id"), text("q1"));
        code->set(QStringLiteral("seat"), rt::Value(12));
        code->set(QStringLiteral("row"), rt::Value(5));
        code->set(QStringLiteral("count"), rt::Value(2));
        code->set(QStringLiteral("entryScanningState"), text("0"));
        code->set(QStringLiteral("movieName"), text("长河"));
        code->set(QStringLiteral("startTime"), rt::Value(rt::Date::create(1767261600000.0)));
        return rt::Value(rt::Array::of({rt::Value(code)}));
    };
    const auto action = rt::make<ticket::GetQrCodeListAction>();
    watch(*action);
    ASSERT_EQ(run(*action, rt::Value(rt::Array::of({text("m1"), text("13800138000")}))), "result");
    // The list may arrive as an array or as a collection, and either is accepted. With neither,
    // first stays empty and the typed check below fails.
    rt::Value first;
    if (const auto array = action->result().as<rt::Array>())
        first = array->items().at(0);
    else if (const auto list = action->result().as<rt::IList>())
        first = list->getItemAt(0);
    const auto code = first.as<ScanningResult>();
    ASSERT_TRUE(code) << "typed by its alias";
    EXPECT_EQ(code->id(), "q1");
    EXPECT_EQ(code->seat(), 12);
    EXPECT_EQ(code->row(), 5);
    EXPECT_EQ(code->count(), 2);
    EXPECT_EQ(code->movieName(), "长河");
    ASSERT_TRUE(code->startTime().as<rt::Date>()) << "a date-time";
    // The time is a whole number far below 2^53, so a double holds it exactly and a plain equality
    // check is enough.
    EXPECT_EQ(code->startTime().as<rt::Date>()->time(), 1767261600000.0);

    // A list of its own for the record's events, apart from the fixture's heard, which already
    // holds the action's "result".
    QStringList heard;
    for (const char* type : {"stateChange", "propertyChange"})
        code->addEventListener(QString::fromLatin1(type),
                               rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    // The answer above has already set the state to "0", so this assignment changes nothing.
    code->setEntryScanningState(QStringLiteral("0"));
    EXPECT_TRUE(heard.isEmpty()) << "the same state raises nothing";
    code->setEntryScanningState(QStringLiteral("1"));
    // The order counts too: the general property event comes before the one for the state.
    EXPECT_EQ(heard, (QStringList{"propertyChange", "stateChange"}));
    heard.clear();
    code->setFloor(QStringLiteral("3"));
    // Another field's change raises the property event alone; stateChange is kept for the scanning
    // state.
    EXPECT_EQ(heard, QStringList{"propertyChange"}) << "every field is bindable";
}

TEST_F(TicketAndChatActionsTest, TheChannelModelIsAnInformationListWithAClassLevelMenu)
{
    using qiv::vesk::selfmedia::model::SelfmediaModel;
    const auto model = rt::make<SelfmediaModel>();
    EXPECT_TRUE(std::dynamic_pointer_cast<os::zarn::information::InformationListModel>(model));
    ASSERT_TRUE(model->contentList());
    EXPECT_EQ(model->contentList()->length(), 0);
    // An index of -1 means that no entry is selected, the only sensible value while the list is
    // empty.
    EXPECT_EQ(model->currentSelectedIndex(), -1);

    // Read from the class, not from the model made above: there is one menu for all instances.
    const auto menu = SelfmediaModel::footContentList().as<rt::IList>();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->length(), 2);
    const char* expected[][2] = {{"comment", "互动"}, {"business", "商务"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(menu->getItemAt(i).get("id").toString(), expected[i][0]);
        // The labels are Chinese and need decoding as UTF-8, while the ids are plain ASCII and
        // compare directly.
        EXPECT_EQ(menu->getItemAt(i).get("label").toString(), QString::fromUtf8(expected[i][1]));
        EXPECT_EQ(menu->getItemAt(i).get("icon").toString(), "assets/images/icons/like.png");
    }

    // Kept for two uses: to assign the same value again, and to put the menu back at the end.
    const rt::Value original = SelfmediaModel::footContentList();
    QStringList heard;
    // The menu belongs to the class, so its changes are announced on a class-level dispatcher and
    // not on a model.
    SelfmediaModel::staticEventDispatcher()->addEventListener(
        QStringLiteral("propertyChange"), rt::Listener::function([&heard](const rt::EventPtr& e) {
            heard << e->readProperty(QStringLiteral("property")).toString();
        }));
    // Assigning the value already held must raise nothing.
    SelfmediaModel::setFootContentList(original);
    EXPECT_TRUE(heard.isEmpty());
    // A new, empty array is a different value from the menu, so one event must come, naming the
    // property.
    SelfmediaModel::setFootContentList(rt::Value(rt::Array::create()));
    EXPECT_EQ(heard, QStringList{"footContentList"});
    // The menu lives as long as the process, so a test run later would otherwise find it empty.
    SelfmediaModel::setFootContentList(original);
}

// The development server's ticket destination, over HTTP and AMF, for the
// sample holder, another number and a signed-out session.
struct TicketServerTest : TicketAndChatActionsTest {
    // Serves both as the account's name and as the OWNER of the sample tickets, which is what the
    // server compares.
    const QString holder = devserver::TicketDestination::SAMPLE_NUMBER;
    const QString other = QStringLiteral("13900139000");

    void SetUp() override
    {
        server.users().setIterations(1000);
        // The key joins the parts that signIn() passes to login: "user", then "vesk", then the
        // name.
        server.users().add(QStringLiteral("user:vesk/") + holder, QStringLiteral("token-1"));
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        stubbed = false;
        TicketAndChatActionsTest::SetUp();
    }
    // An empty name stands for the holder, whose password is the default; for demo both must be
    // given. A failed ASSERT in here returns only from this helper, and the calling test goes on.
    void signIn(const QString& name = QString(), const QString& password = QStringLiteral("token-1"))
    {
        const auto manager = os::ui::security::SecurityManager::getInstance();
        bool done = false;
        // Added before login() is called, so the event can't be missed.
        manager->addEventListener(os::ui::security::SecurityManager::LOGIN,
                                  rt::Listener::function([&done](const rt::EventPtr&) { done = true; }));
        manager->login("user", "vesk", name.isEmpty() ? holder : name, password,
                       rt::Value(uitest::xml("<application name=\"vesk\"/>")));
        ASSERT_TRUE(waitUntil([&] { return done; }));
        ASSERT_TRUE(manager->authenticated());
    }
    // The answer's items.
    static rt::ValueList items(const rt::Value& answer)
    {
        // Takes either form a list may arrive in. Anything else, null included, gives no items, so
        // a test that must tell null from an empty list has to look at the answer itself.
        if (const auto array = answer.as<rt::Array>())
            return array->items();
        rt::ValueList out;
        if (const auto list = answer.as<rt::IList>())
            for (int i = 0; i < list->length(); ++i)
                out.push_back(list->getItemAt(i));
        return out;
    }
    template <class Action>
    QString send(std::initializer_list<rt::Value> arguments, rt::Value* reply = nullptr)
    {
        // Every send uses a fresh action, so no earlier result can be taken for this one's. After
        // a fault, reply is overwritten with the result of an action that has none yet.
        const auto action = rt::make<Action>();
        watch(*action);
        const QString heard = run(*action, rt::Value(rt::Array::of(arguments)));
        if (reply)
            *reply = action->result();
        return heard;
    }
};

TEST_F(TicketServerTest, TicketsAndCodesOnlyForTheSessionsOwnNumber)
{
    // Even the holder's own number is refused while nobody is signed in.
    EXPECT_EQ(send<ticket::GetUserGroupedTicketsAction>({rt::Value(holder)}), "fault") << "signed out";
    signIn();
    rt::Value reply;
    ASSERT_EQ(send<ticket::GetUserGroupedTicketsAction>({rt::Value(holder)}, &reply), "result");
    ASSERT_EQ(items(reply).size(), 2u) << "two showings";
    EXPECT_EQ(items(reply)[0].get("MOVIE_ID").toString(), "m1");
    EXPECT_EQ(items(reply)[0].get("OWNER").toString(), holder);

    ASSERT_EQ(send<ticket::GetUserTicketsAction>({text("m1"), rt::Value(holder)}, &reply), "result");
    const rt::ValueList tickets = items(reply);
    ASSERT_EQ(tickets.size(), 3u);
    // The first ticket alone is compared as carrying the mark; the second must not have it.
    EXPECT_EQ(tickets[0].get("NOTIFY").toString(), "1");
    EXPECT_NE(tickets[1].get("NOTIFY").toString(), "1");

    ASSERT_EQ(send<ticket::GetQrCodeListAction>({text("m1"), rt::Value(holder)}, &reply), "result");
    const rt::ValueList codes = items(reply);
    ASSERT_EQ(codes.size(), 3u);
    const auto first = codes[0].as<ScanningResult>();
    ASSERT_TRUE(first) << "typed from the server's bytes";
    // The first code has already been scanned, while q2, polled in another test, is still waiting.
    EXPECT_EQ(first->entryScanningState(), "1");
    EXPECT_EQ(first->row(), 5);
    EXPECT_TRUE(first->startDate().as<rt::Date>());

    // Another number than the session's is refused, whatever the call.
    for (const QString& number : {other, QString()}) {
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(send<ticket::GetUserGroupedTicketsAction>({rt::Value(number)}), "fault");
        EXPECT_EQ(send<ticket::GetUserTicketsAction>({text("m1"), rt::Value(number)}), "fault");
        EXPECT_EQ(send<ticket::GetQrCodeListAction>({text("m1"), rt::Value(number)}), "fault");
    }
}

TEST_F(TicketServerTest, AGiveAwayMovesOnlyTheSessionsOwnTicketToAnotherElevenDigitNumber)
{
    signIn();
    // The order matters, as all rows name ticket t3. The first four must leave it with the holder,
    // or the fifth couldn't succeed; the sixth is refused because the fifth has moved it.
    // "1390013900a" has eleven characters, so its letter is what fails it and not its length.
    const struct {
        const char* why;
        QString owner;
        QString recipient;
        const char* answer;
    } cases[] = {
        {"to the holder", holder, holder, "fault"},
        {"ten digits", holder, "1390013900", "fault"},
        {"not digits", holder, "1390013900a", "fault"},
        {"named as another's", other, other, "fault"},
        {"given", holder, other, "result"},
        {"given already", holder, QStringLiteral("13700137000"), "fault"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(send<ticket::GiveAwayAction>({text("t3"), rt::Value(c.owner), text("m1"), rt::Value(c.recipient)}),
                  c.answer);
    }
    // Looks at the server's own record, so an answer of "result" alone would not pass; the refused
    // last row must not have moved the ticket on either.
    EXPECT_EQ(server.tickets().holderOf(QStringLiteral("t3")), other);
    rt::Value reply;
    ASSERT_EQ(send<ticket::GetUserTicketsAction>({text("m1"), rt::Value(holder)}, &reply), "result");
    // The holder had three tickets for m1, and t3 is no longer among them.
    EXPECT_EQ(items(reply).size(), 2u);
}

TEST_F(TicketServerTest, TheWaitingCodeReadsScannedAtItsThirdPoll)
{
    signIn();
    // One action for all polls, so each answer has to replace the result before it.
    const auto action = rt::make<ticket::GetScanningResultAction>();
    watch(*action);
    QStringList states;
    // The server counts the polls of a code. The list expected below has three entries, so it also
    // pins SCANNED_AT_POLL to 3.
    for (int poll = 0; poll < devserver::TicketDestination::SCANNED_AT_POLL; ++poll) {
        ASSERT_EQ(run(*action, rt::Value(rt::Array::of({text("q2")}))), "result");
        const auto code = action->result().as<ScanningResult>();
        ASSERT_TRUE(code);
        states << code->entryScanningState();
    }
    EXPECT_EQ(states, (QStringList{"0", "0", "1"}));
    // An id the server doesn't know is a fault, not an empty result.
    EXPECT_EQ(send<ticket::GetScanningResultAction>({text("nope")}), "fault");
}

TEST_F(TicketServerTest, CirclesAndJoinRequestsAreThoseOfTheSessionsPerson)
{
    namespace vo = os::ui::collaboration::contacts::vo;
    // Names person 7, the id that the demo account goes by on the server.
    const rt::Value asDemo = object({{"person", text("7")}});
    rt::Value reply;
    // A guest sees every circle, a member of none.
    ASSERT_EQ(
        send<aciton::GetAllSocialGroup>({rt::Value::null(), rt::Value::null(), rt::Value(0), rt::Value(0)}, &reply),
        "result");
    ASSERT_EQ(items(reply).size(), 2u);
    for (const rt::Value& circle : items(reply))
        EXPECT_EQ(circle.get("is_exist").toString(), "0") << "a filter naming demo changes nothing";
    // Listing circles works for a guest, but asking to join one needs a sign-in.
    EXPECT_EQ(send<aciton::AddSocialInviteInfo>({text("7"), text("c2")}), "fault") << "signed out";

    signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    ASSERT_EQ(send<aciton::GetAllSocialGroup>({asDemo, rt::Value::null(), rt::Value(0), rt::Value(0)}, &reply),
              "result");
    ASSERT_EQ(items(reply).size(), 2u);
    ASSERT_TRUE(items(reply)[0].as<vo::SocialGroupVO>()) << "typed group records";
    // Demo belongs to the first circle and not to the second: membership now follows the session,
    // where the guest got "0" for both.
    EXPECT_EQ(items(reply)[0].as<vo::SocialGroupVO>()->is_exist(), "1");
    EXPECT_EQ(items(reply)[1].as<vo::SocialGroupVO>()->is_exist(), "0");

    const struct {
        const char* why;
        const char* person;
        const char* answer;
    } joins[] = {{"as another person", "9", "fault"}, {"as demo", "7", "result"}, {"again, pending", "7", "fault"}};
    // The order matters: the refused request for person 9 must leave nothing pending, then demo's
    // own goes through, and the repeat is refused because the first is still open.
    for (const auto& join : joins) {
        SCOPED_TRACE(join.why);
        EXPECT_EQ(send<aciton::AddSocialInviteInfo>({text(join.person), text("c2")}), join.answer);
    }
}

TEST_F(TicketServerTest, TheChannelPagesItsPostsAndTellsNoSubTopicsFromNone)
{
    const auto service = rt::toValue(rt::make<qiv::vesk::selfmedia::service::VeskChatClientService>());
    rt::ValueList pages;
    // With 25 posts and pages of ten, the offsets 0, 10, 20 and 30 give 10, 10, 5 and 0 posts. An
    // offset past the end is a normal, empty answer and not a fault.
    for (int offset : {0, 10, 20, 30}) {
        const auto page = rt::make<aciton::GetAllChatV3Action>();
        // All four actions share one service, while each gets a new action and so its own data.
        page->setService(service);
        watch(*page);
        ASSERT_EQ(run(*page, rt::Value(rt::Array::of({object({}), object({}), rt::Value(offset), rt::Value(10)}))),
                  "result");
        pages.push_back(rt::Value(static_cast<int>(items(page->data()).size())));
    }
    EXPECT_EQ(rt::Json::stringify(rt::Value(rt::Array::create(pages))), "[10,10,5,0]");

    rt::Value reply;
    ASSERT_EQ(send<aciton::GetChatInfoAction>({text("p1")}, &reply), "result");
    EXPECT_EQ(reply.get("categoryName").toString(), "专题zuv");
    // Called on the service directly, so both requests can be out together; each returned
    // operation holds its own answer, and the counter waits for the two of them.
    const auto sub = rt::make<qiv::vesk::selfmedia::service::VeskChatClientService>();
    int answered = 0;
    sub->addResultListener(rt::Listener::function([&answered](const rt::EventPtr&) { ++answered; }));
    const auto children = sub->invoke(QStringLiteral("getChatSpecailChildList"), {text("p1")});
    const auto none = sub->invoke(QStringLiteral("getChatSpecailChildList"), {text("p2")});
    ASSERT_TRUE(waitUntil([&] { return answered == 2; }));
    EXPECT_EQ(items(children->result()).size(), 3u);
    // Checked on the raw answer, because items() would turn null and an empty list into the same
    // thing.
    EXPECT_TRUE(none->result().isNull());

    ASSERT_EQ(send<aciton::GetChatsByTagAction>({text("t1")}, &reply), "result");
    EXPECT_FALSE(items(reply).empty());
    ASSERT_EQ(send<aciton::GetRodTicketListAction>({text("p3")}, &reply), "result");
    ASSERT_EQ(items(reply).size(), 1u);
    // The channel was read signed out up to here; the ticket is saved per user, so this part needs
    // a session.
    signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    ASSERT_EQ(send<aciton::SaveRodTicketUserAction>({text("p3"), text("o1")}, &reply), "result");
    EXPECT_EQ(reply.get("resCode").toString(), "1");
    ASSERT_EQ(send<aciton::SaveRodTicketUserAction>({text("p3"), text("o1")}, &reply), "result");
    // The repeat is still answered with "result"; only resCode tells that nothing new was saved.
    EXPECT_EQ(reply.get("resCode").toString(), "0") << "once per user";
}

TEST_F(TicketServerTest, EachEntryCodesPictureIsTheQrSymbolOfItsText)
{
    signIn();
    rt::Value reply;
    ASSERT_EQ(send<ticket::GetQrCodeListAction>({text("m1"), rt::Value(holder)}, &reply), "result");
    ASSERT_EQ(items(reply).size(), 3u);
    // Declared outside the loop so that it outlives each reply made from it.
    QNetworkAccessManager network;
    // The module is a side in pixels, while the margin is counted in modules. A symbol of 21
    // modules thus gives a picture (21 + 2 * margin) * module pixels wide.
    constexpr int module = devserver::EntryCodePicture::MODULE;
    constexpr int margin = devserver::EntryCodePicture::MARGIN;
    for (const rt::Value& entry : items(reply)) {
        const auto code = entry.as<ScanningResult>();
        ASSERT_TRUE(code);
        SCOPED_TRACE(code->id().toStdString());
        // The record holds an address relative to the server. The caller owns the reply, so the
        // pointer frees it at the end of each round.
        const std::unique_ptr<QNetworkReply> fetched(
            network.get(QNetworkRequest(QUrl(server.baseUrl() + u'/' + code->entryQrURL()))));
        ASSERT_TRUE(waitUntil([&] { return fetched->isFinished(); }));
        ASSERT_EQ(fetched->error(), QNetworkReply::NoError);
        EXPECT_EQ(fetched->header(QNetworkRequest::ContentTypeHeader).toString(), "image/png");
        const QImage image = QImage::fromData(fetched->readAll(), "PNG");
        ASSERT_FALSE(image.isNull());

        const QByteArray textOf = devserver::TicketDestination::codeText(code->id()).toUtf8();
        // Version 0 lets the library pick the smallest symbol that fits, and the last argument
        // keeps upper and lower case apart. The error level and mode must match those of the
        // picture, or the modules would differ although the text is right.
        const std::unique_ptr<QRcode, decltype(&QRcode_free)> expected(
            QRcode_encodeString(textOf.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
        ASSERT_TRUE(expected);
        ASSERT_EQ(image.width(), (expected->width + 2 * margin) * module);
        int wrong = 0;
        for (int y = 0; y < expected->width; ++y)
            for (int x = 0; x < expected->width; ++x) {
                // Samples the middle pixel of each module, away from its edges, after stepping
                // over the margin. Below 128 counts as dark.
                const bool dark =
                    qGray(image.pixel((x + margin) * module + module / 2, (y + margin) * module + module / 2)) < 128;
                // In the library's data the lowest bit of each byte says whether the module is
                // dark; the other bits describe its role and are masked off. Counting the
                // differences gives one message in place of hundreds.
                wrong += dark != bool(expected->data[y * expected->width + x] & 1);
            }
        EXPECT_EQ(wrong, 0) << "modules that differ";
        // Pixel (1, 1) lies in the margin, which scanners need light to find the symbol's edge.
        EXPECT_GT(qGray(image.pixel(1, 1)), 128) << "a light quiet zone";
    }
}

} // namespace
