// The e-ticket and chat-channel requests against the development server:
// where each action goes and with what, the one-call-at-a-time and
// kept-result rules, the entry-code record and the channel's model.

#include "devserver/ServiceException.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/rpc/Service.h"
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

#include <functional>

namespace {

using os::ui::action::ServiceAction;
using qiv::vesk::ticket::vo::ScanningResult;
namespace aciton = qiv::vesk::selfmedia::aciton;
namespace ticket = qiv::vesk::ticket::action;

rt::Value text(const char* value)
{
    return rt::Value(QString::fromUtf8(value));
}

rt::Value object(std::initializer_list<std::pair<QString, rt::Value>> entries)
{
    return rt::Value(rt::PlainObject::create(entries));
}

struct TicketAndChatActionsTest : veskest::VeskTest {
    // Every (destination, operation) the cases call answers by `answer`.
    std::function<rt::Value(const QString&, const rt::ValueList&)> answer =
        [](const QString& operation, const rt::ValueList&) { return rt::Value(operation); };

    void SetUp() override
    {
        VeskTest::SetUp();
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
        for (const char* type : {"result", "fault"})
            action.addEventListener(QString::fromLatin1(type),
                                    rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
    }
    // Executes a watched action with the context and waits for its answer.
    QString run(ServiceAction& action, const rt::Value& context)
    {
        const qsizetype before = heard.size();
        action.setContext(context);
        action.execute();
        EXPECT_TRUE(waitUntil([&] { return heard.size() > before; }));
        return heard.value(heard.size() - 1);
    }
};

TEST_F(TicketAndChatActionsTest, EachActionCallsItsOperationWithItsContextInOrder)
{
    const rt::Value filter = object({{"person", text("7")}});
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
        EXPECT_EQ(c.action->name(), QString::fromLatin1(c.name));
        server.destinations().clearCalls();
        watch(*c.action);
        const rt::Value context = c.arguments.empty() ? rt::Value::null() : rt::Value(rt::Array::create(c.arguments));
        EXPECT_EQ(run(*c.action, context), "result");
        ASSERT_EQ(server.destinations().calls().size(), 1);
        const auto& call = server.destinations().calls().front();
        EXPECT_EQ(call.destination, QString::fromLatin1(c.destination));
        EXPECT_EQ(call.operation, QString::fromLatin1(c.operation));
        ASSERT_EQ(call.arguments.size(), c.arguments.size());
        for (std::size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(rt::Json::stringify(call.arguments[i]), rt::Json::stringify(c.arguments[i])) << "argument " << i;
        EXPECT_EQ(c.action->result().toString(), QString::fromLatin1(c.operation));
    }
    // The services the actions are made with are those of the channel's proxies.
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::selfmedia::service::VeskChatClientService>(
        rt::make<aciton::GetChatInfoAction>()->service()));
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::selfmedia::service::SocialGroupClientService>(
        rt::make<aciton::GetAllSocialGroup>()->service()));
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::selfmedia::service::SocialInviteClientService>(
        rt::make<aciton::AddSocialInviteInfo>()->service()));
}

TEST_F(TicketAndChatActionsTest, TheChannelListGoesOnTheServiceItIsGiven)
{
    const auto action = rt::make<aciton::GetAllChatV3Action>();
    EXPECT_EQ(action->name(), "getAllChatV3Action");
    EXPECT_FALSE(action->service()) << "none of its own";
    watch(*action);
    action->setService(rt::toValue(rt::make<qiv::vesk::selfmedia::service::VeskChatClientService>()));
    const rt::ValueList arguments = {object({}), object({}), rt::Value(0), rt::Value(10)};
    EXPECT_EQ(run(*action, rt::Value(rt::Array::create(arguments))), "result");
    ASSERT_EQ(server.destinations().calls().size(), 1);
    EXPECT_EQ(server.destinations().calls().front().destination, "veskChatClientServiceRO");
    EXPECT_EQ(server.destinations().calls().front().operation, "getAllChatV3");
    EXPECT_EQ(server.destinations().calls().front().arguments.size(), 4u);
}

TEST_F(TicketAndChatActionsTest, OneCallAtATimeANullAnswerKeepsTheResultAndAFaultEndsTheCall)
{
    rt::Value next = text("first");
    bool fault = false;
    answer = [&](const QString&, const rt::ValueList&) -> rt::Value {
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
    EXPECT_EQ(run(*action, context), "result");
    settle();
    ASSERT_EQ(server.destinations().calls().size(), 1);
    EXPECT_EQ(server.destinations().calls().front().arguments.front().toString(), "p0");
    EXPECT_EQ(action->result().toString(), "first");

    next = rt::Value::null();
    EXPECT_EQ(run(*action, rt::Value(rt::Array::of({text("p1")}))), "result");
    EXPECT_TRUE(action->data().isNullish());
    EXPECT_EQ(action->result().toString(), "first") << "a null answer leaves the earlier result";
    QString late;
    action->addEventListener(QStringLiteral("result"),
                             rt::Listener::function([&late](const rt::EventPtr& e) { late = e->type(); }));
    EXPECT_EQ(late, "result") << "a listener added after the answer hears it at once";

    fault = true;
    EXPECT_EQ(run(*action, rt::Value(rt::Array::of({text("p2")}))), "fault");
    fault = false;
    next = text("again");
    EXPECT_EQ(run(*action, rt::Value(rt::Array::of({text("p3")}))), "result") << "the fault ended the call";
    EXPECT_EQ(action->result().toString(), "again");
    EXPECT_EQ(server.destinations().calls().size(), 4);
}

TEST_F(TicketAndChatActionsTest, ADirectCallsListenerAddedAfterTheAnswerIsStillCalled)
{
    const auto service = rt::make<qiv::vesk::selfmedia::service::VeskChatClientService>();
    bool answered = false;
    service->addResultListener(rt::Listener::function([&answered](const rt::EventPtr&) { answered = true; }));
    const auto operation = service->invoke(QStringLiteral("getChatInfo"), {text("p1")});
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    bool called = false;
    operation->addOperationListener(rt::Listener::function([&called](const rt::EventPtr&) { called = true; }));
    EXPECT_TRUE(called) << "at once";
    EXPECT_EQ(operation->result().toString(), "getChatInfo");
}

TEST_F(TicketAndChatActionsTest, EntryCodesArriveTypedAndAnnounceOnlyANewState)
{
    answer = [](const QString&, const rt::ValueList&) {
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
    EXPECT_EQ(code->startTime().as<rt::Date>()->time(), 1767261600000.0);

    QStringList heard;
    for (const char* type : {"stateChange", "propertyChange"})
        code->addEventListener(QString::fromLatin1(type),
                               rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    code->setEntryScanningState(QStringLiteral("0"));
    EXPECT_TRUE(heard.isEmpty()) << "the same state raises nothing";
    code->setEntryScanningState(QStringLiteral("1"));
    EXPECT_EQ(heard, (QStringList{"propertyChange", "stateChange"}));
    heard.clear();
    code->setFloor(QStringLiteral("3"));
    EXPECT_EQ(heard, QStringList{"propertyChange"}) << "every field is bindable";
}

TEST_F(TicketAndChatActionsTest, TheChannelModelIsAnInformationListWithAClassLevelMenu)
{
    using qiv::vesk::selfmedia::model::SelfmediaModel;
    const auto model = rt::make<SelfmediaModel>();
    EXPECT_TRUE(std::dynamic_pointer_cast<os::zarn::information::InformationListModel>(model));
    ASSERT_TRUE(model->contentList());
    EXPECT_EQ(model->contentList()->length(), 0);
    EXPECT_EQ(model->currentSelectedIndex(), -1);

    const auto menu = SelfmediaModel::footContentList().as<rt::IList>();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->length(), 2);
    const char* expected[][2] = {{"comment", "互动"}, {"business", "商务"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(menu->getItemAt(i).get("id").toString(), expected[i][0]);
        EXPECT_EQ(menu->getItemAt(i).get("label").toString(), QString::fromUtf8(expected[i][1]));
        EXPECT_EQ(menu->getItemAt(i).get("icon").toString(), "assets/images/icons/like.png");
    }

    const rt::Value original = SelfmediaModel::footContentList();
    QStringList heard;
    SelfmediaModel::staticEventDispatcher()->addEventListener(
        QStringLiteral("propertyChange"), rt::Listener::function([&heard](const rt::EventPtr& e) {
            heard << e->readProperty(QStringLiteral("property")).toString();
        }));
    SelfmediaModel::setFootContentList(original);
    EXPECT_TRUE(heard.isEmpty());
    SelfmediaModel::setFootContentList(rt::Value(rt::Array::create()));
    EXPECT_EQ(heard, QStringList{"footContentList"});
    SelfmediaModel::setFootContentList(original);
}

} // namespace
