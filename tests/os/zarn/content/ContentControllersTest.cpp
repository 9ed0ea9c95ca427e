// The content list controller paging through the development server's
// articles and through scripted pages, the detail controller's requests and
// events, and praise with its counts and feedback.

#include "devserver/ServiceException.h"
#include "os/ui/rpc/Service.h"
#include "os/zarn/ZarnTestSupport.h"
#include "os/zarn/content/ContentDescription.h"
#include "os/zarn/content/ContentDetailController.h"
#include "os/zarn/content/ContentDetailModel.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListController.h"
#include "os/zarn/content/ContentListModel.h"
#include "os/zarn/content/action/GetContentDetailAction.h"
#include "os/zarn/information/InformationDescriptionVO.h"
#include "os/zarn/information/SelfMediaDetailController.h"
#include "os/zarn/information/action/GetChatInfoAction.h"
#include "os/zarn/information/action/GetInformationsAction.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/lists/ItemRenderer.h"

namespace {

using namespace os::zarn::content;
using os::ui::control::PageableList;
using os::zarn::information::SelfMediaDetailController;

// Builds the smallest record these tests need: an id to recognise it by and a praise count, 0
// unless given.
rt::Value record(const QString& id, int praiseNum = 0)
{
    return rt::Value(rt::PlainObject::create({{"id", rt::Value(id)}, {"praiseNum", rt::Value(praiseNum)}}));
}

// Accepts a null list and gives no ids for it, so a missing list and an empty one compare equal
// here; tests that care check for null separately.
QStringList idsOf(const rt::IListPtr& list)
{
    QStringList ids;
    for (int i = 0, n = list ? list->length() : 0; i < n; ++i)
        ids << list->getItemAt(i).get("id").toString();
    return ids;
}

// Holds one list model per test. Each column made by the helper below works on that same model,
// which is how a second list and controller can find the items of the first.
struct ContentControllersTest : zarntest::ZarnTest {
    std::shared_ptr<ContentListModel> model = rt::make<ContentListModel>();

    // A column's list, controlled, its creation completed.
    std::pair<std::shared_ptr<ContentList>, std::shared_ptr<ContentListController>>
    column(const os::kernel::action::IActionPtr& action, const QString& destination)
    {
        const auto list = rt::make<ContentList>();
        const auto controller = rt::make<ContentListController>(rt::toValue(list));
        controller->setService(rt::make<os::ui::rpc::Service>(destination));
        controller->setFetchAction(action);
        controller->setContentlistModel(model);
        // The list is never put on a stage, so its creation would not complete by itself. The
        // event is sent by hand, and last, so that service, action and model are in place when the
        // controller reacts to it.
        list->dispatchEvent(rt::make<rt::Event>(QStringLiteral("creationComplete")));
        return {list, controller};
    }
    int callsOf(const QString& operation)
    {
        int n = 0;
        // Adds up comparisons, each counting as 1 when the operation matches. Calls to every
        // destination are included.
        for (const auto& call : server.destinations().calls())
            n += call.operation == operation;
        return n;
    }
    static void hear(QStringList& heard, const std::shared_ptr<rt::IEventDispatcher>& on,
                     std::initializer_list<QString> types)
    {
        // The listeners write into the caller's list by reference, so that list must outlive any
        // event the dispatcher may still send.
        for (const QString& type : types)
            on->addEventListener(type, rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    }
};

TEST_F(ContentControllersTest, AColumnPagesThroughTheArticlesAndKeepsThemOverASecondActivation)
{
    const auto action = rt::make<os::zarn::information::action::GetInformationsAction>();
    int pages = 0;
    // Counts the answers of the action, which gives the test something to wait for after every
    // refresh or fetch.
    action->addActionListener(rt::Listener::function([&](const rt::EventPtr&) { ++pages; }));
    const auto [list, controller] = column(action, devserver::InformationDestination::NAME);
    // The array holds the arguments of the request; its one element turns up below as the first
    // argument of the server call.
    list->refresh(rt::Value(rt::Array::of({rt::Value(QStringLiteral("column"))})));
    ASSERT_TRUE(waitUntil([&] { return pages == 1; }));
    EXPECT_EQ(list->dataProvider(), model->contentList());
    EXPECT_EQ(model->contentList()->length(), 10);
    // With 25 articles in pages of ten, the refresh gave 10; the next pages bring the list to 20
    // and 25, and the last one is empty and leaves 25.
    for (const int expected : {20, 25, 25}) {
        // Remembering the count makes each round wait for its own answer and not be satisfied by
        // an earlier one.
        const int before = pages;
        list->fetch();
        ASSERT_TRUE(waitUntil([&] { return pages == before + 1; }));
        EXPECT_EQ(model->contentList()->length(), expected);
    }
    QStringList all;
    // The ids are the numbers from 1 upwards as text, so one comparison finds missing, repeated
    // and misplaced articles.
    for (int n = 1; n <= devserver::InformationDestination::ARTICLES; ++n)
        all << QString::number(n);
    EXPECT_EQ(idsOf(model->contentList()), all) << "pages are appended in order, the empty last one adds nothing";
    EXPECT_EQ(list->dataProvider(), model->contentList());
    const auto call = server.destinations().calls().back();
    EXPECT_EQ(call.arguments.size(), 3u);
    EXPECT_EQ(call.arguments.at(0).toString(), "column");

    // The column comes back: a new list and controller over the same model.
    const rt::IListPtr held = model->contentList();
    // Only the model carries over; list, controller and action are new. Because the model already
    // holds items, this second activation must not ask the server again.
    const auto again = column(rt::make<os::zarn::information::action::GetInformationsAction>(),
                              devserver::InformationDestination::NAME);
    settle();
    EXPECT_EQ(model->contentList(), held);
    EXPECT_EQ(model->contentList()->length(), 25);
    // One refresh and three fetches make 4, so the second column added no call.
    EXPECT_EQ(callsOf(QStringLiteral("getInformations")), 4);
}

TEST_F(ContentControllersTest, PagesRefreshReplaceAndFetchAppend)
{
    // Without an action no request goes out; the pages below are handed straight to the
    // controller's result handler.
    const auto [list, controller] = column(nullptr, QStringLiteral("contentServiceRO"));
    const auto answer = [&](const QString& mode, const rt::Value& page) {
        // The answer itself does not say how it is to be used. The list's fetch mode does, so it
        // has to be set before the handler is called.
        list->setFetchMode(mode);
        controller->resultHandler(rt::make<rt::DataEvent>(QStringLiteral("result"), false, false, page));
    };
    // Pages come in two shapes, a collection from this helper and a plain array from the next, and
    // both must be accepted.
    const auto collection = [](std::initializer_list<const char*> ids) {
        const auto items = rt::ArrayCollection::create();
        for (const char* id : ids)
            items->addItem(record(QString::fromLatin1(id)));
        return rt::toValue(items);
    };
    const auto array = [](std::initializer_list<const char*> ids) {
        const auto items = rt::Array::create();
        for (const char* id : ids)
            items->push(record(QString::fromLatin1(id)));
        return rt::Value(items);
    };
    // A refresh replaces the items and a fetch appends to them: after "x" has been fetched, a
    // refresh with "y" leaves only "y". An empty or null page adds nothing, and a page in neither
    // mode is dropped, so "a" stays alone when "b" arrives that way.
    const struct {
        const char* what;
        std::vector<std::pair<QString, rt::Value>> pages;
        QStringList ids;
    } cases[] = {
        {"an empty refresh", {{PageableList::REFRESH, collection({})}}, {}},
        {"a null refresh", {{PageableList::REFRESH, rt::Value::null()}}, {}},
        {"a collection page after a refresh",
         {{PageableList::REFRESH, collection({"a", "b"})}, {PageableList::FETCH, collection({"c", "d"})}},
         {"a", "b", "c", "d"}},
        {"a plain-array page onto items",
         {{PageableList::REFRESH, array({"a"})}, {PageableList::FETCH, array({"b", "c"})}},
         {"a", "b", "c"}},
        {"a plain-array page onto none",
         {{PageableList::REFRESH, rt::Value::null()}, {PageableList::FETCH, array({"a"})}},
         {"a"}},
        {"an empty or null next page",
         {{PageableList::REFRESH, collection({"a"})},
          {PageableList::FETCH, collection({})},
          {PageableList::FETCH, rt::Value::null()}},
         {"a"}},
        {"a refresh after pages",
         {{PageableList::FETCH, collection({"x"})}, {PageableList::REFRESH, array({"y"})}},
         {"y"}},
        {"an answer of no known mode",
         {{PageableList::REFRESH, collection({"a"})}, {QString(), collection({"b"})}},
         {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears both holders, as a fetch in this case would otherwise append to the items of the
        // case before.
        model->setContentList(nullptr);
        list->setDataProvider(nullptr);
        for (const auto& [mode, page] : c.pages)
            answer(mode, page);
        ASSERT_TRUE(model->contentList()) << "the model never hands out a null list";
        EXPECT_EQ(idsOf(model->contentList()), c.ids);
        // After every sequence the view must show the model's own list, including when it is
        // empty.
        EXPECT_EQ(list->dataProvider(), model->contentList());
    }
}

TEST_F(ContentControllersTest, ADetailFillsTheModelAndTheViewThenFailsKeepingIt)
{
    // Any view with a data property would do; the item renderer lets the test see what the
    // controller passes on.
    const auto view = rt::make<tk::ItemRenderer>();
    const auto controller = rt::make<ContentDetailController>(rt::toValue(view));
    const auto detail = rt::make<ContentDetailModel>();
    controller->setContentDetailModel(detail);
    controller->setService(rt::make<os::ui::rpc::Service>(devserver::InformationDestination::NAME));
    controller->setGetContentDetailAction(
        rt::make<action::GetContentDetailAction>(QStringLiteral("getInformation"), QStringLiteral("detail")));
    // Sent by hand because the view is never put on a stage.
    view->dispatchEvent(rt::make<rt::Event>(QStringLiteral("creationComplete")));
    QStringList heard;
    hear(heard, controller,
         {ContentDetailController::READY_TO_GET_CONTENT_DETAIL, ContentDetailController::GET_CONTENT_DETAIL_RESULT,
          ContentDetailController::GET_CONTENT_DETAIL_FAULT});

    controller->getContentDetail(QStringLiteral("3"));
    // Two events are expected for each request: the notice that it was sent and its outcome.
    // Waiting for both avoids stopping after the first.
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QStringList{"readyToGetContentDetail", "getContentDetailResult"}));
    const rt::Value item = detail->content();
    EXPECT_EQ(item.get("id").toString(), "3");
    // Model and view must hold the identical record, not two equal ones.
    EXPECT_TRUE(view->data().strictEquals(item));
    EXPECT_EQ(server.destinations().calls().back().arguments.size(), 1u);

    // No article has this id, so the request ends in a fault. The list of events is emptied first
    // so that the wait does not end on the two from before.
    heard.clear();
    controller->getContentDetail(QStringLiteral("999"));
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QStringList{"readyToGetContentDetail", "getContentDetailFault"}));
    EXPECT_TRUE(noticeMessages().contains(ContentDetailController::DETAIL_FAILED));
    // A failed request must not blank the page the user is reading, so the model still holds
    // article 3.
    EXPECT_TRUE(detail->content().strictEquals(item)) << "the previous item stays";
}

// A detail action whose service answers within the call.
class AnsweringAtOnce : public action::GetContentDetailAction {
public:
    // Reads the id from the first argument in the context and reports the result before returning,
    // so every listener has run by the time the caller gets control back.
    rt::Value execute() override
    {
        setData(record(context().get("0").toString()));
        dispatchResult(data());
        return toValue();
    }
};

// Shows that the controller announces the request only after the action's execute has returned.
// With an answer inside that call the result is therefore heard first, the reverse of the order
// with a real service.
TEST_F(ContentControllersTest, ADetailAnsweredWithinTheCallIsReportedBeforeTheRequest)
{
    const auto controller = rt::make<ContentDetailController>();
    const auto detail = rt::make<ContentDetailModel>();
    controller->setContentDetailModel(detail);
    controller->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("contentServiceRO")));
    controller->setGetContentDetailAction(rt::make<AnsweringAtOnce>());
    QStringList heard;
    hear(heard, controller,
         {ContentDetailController::READY_TO_GET_CONTENT_DETAIL, ContentDetailController::GET_CONTENT_DETAIL_RESULT});
    controller->getContentDetail(QStringLiteral("7"));
    // There is no wait before this check, since everything happened within the call above.
    EXPECT_EQ(heard, (QStringList{"getContentDetailResult", "readyToGetContentDetail"}));
    EXPECT_EQ(detail->content().get("id").toString(), "7");
}

// Checks which answers raise the counts. The record's own count follows every praise the server
// counted, while the description's count follows only if it is of the typed kind.
TEST_F(ContentControllersTest, ADetailPraiseCountsOnlyWhatTheServerCounted)
{
    // The server handler refers to these two variables, so each case scripts its answer by
    // assigning them before it praises.
    rt::Value reply;
    bool fails = false;
    server.destinations().add(QStringLiteral("praiseServiceRO"), QStringLiteral("updateAgreeCount"),
                              [&](const rt::ValueList&, devserver::Session&) {
                                  if (fails)
                                      throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                        QStringLiteral("down"));
                                  return reply;
                              });
    signInAs(QStringLiteral("alice"));
    const auto controller = rt::make<ContentDetailController>();
    const auto service = rt::make<os::ui::rpc::Service>(QStringLiteral("praiseServiceRO"));
    int answers = 0;
    const auto answered = rt::Listener::function([&](const rt::EventPtr&) { ++answers; });
    // Listens on the service for results and faults alike, because the controller stays silent
    // when nothing was counted and its events could not be waited for.
    service->addResultListener(answered);
    service->addFaultListener(answered);
    controller->setService(service);
    QStringList heard;
    hear(heard, controller, {ContentDetailController::PRAISE_SUCCESS});
    // An answer of 1 counts, as text or as a number. An answer of "0" means this user has already
    // praised the item and brings up the notice; a fault changes nothing and shows nothing.
    const struct {
        const char* what;
        rt::Value reply;
        bool fails;
        bool typed; // the description is a ContentDescription
        int counted;
        QStringList notices;
    } cases[] = {
        {"\"1\", typed", rt::Value(QStringLiteral("1")), false, true, 1, {}},
        {"1, typed", rt::Value(1), false, true, 1, {}},
        {"\"1\", plain", rt::Value(QStringLiteral("1")), false, false, 1, {}},
        {"\"0\", typed", rt::Value(QStringLiteral("0")), false, true, 0, {"已赞过"}},
        {"\"0\", plain", rt::Value(QStringLiteral("0")), false, false, 0, {"已赞过"}},
        {"a fault, typed", rt::Value(), true, true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearPopUps();
        heard.clear();
        reply = c.reply;
        fails = c.fails;
        const rt::Value content = record(QStringLiteral("5"), 3);
        const auto typed = rt::make<os::zarn::information::InformationDescriptionVO>();
        // The description starts at 8 and the record at 3, so the numbers tell which of the two
        // was raised.
        typed->setPraiseNum(8);
        const rt::Value plain = record(QStringLiteral("5"), 8);
        const int before = answers;
        controller->praise(content, c.typed ? rt::toValue(typed) : plain);
        ASSERT_TRUE(waitUntil([&] { return answers == before + 1; }));
        // The second argument of the call is the id of the signed-in user, which is why the test
        // signs in before praising.
        EXPECT_EQ(server.destinations().calls().back().arguments.at(1).toString(), "alice");
        // For "1" with a typed description the record goes from 3 to 4 and the description from 8
        // to 9. With a plain description the record still becomes 4, but the description stays at
        // 8.
        EXPECT_EQ(content.get("praiseNum").toInt(), 3 + c.counted);
        EXPECT_EQ(c.typed ? typed->praiseNum() : plain.get("praiseNum").toInt(), c.typed ? 8 + c.counted : 8)
            << "only a ContentDescription's count follows";
        EXPECT_EQ(heard, c.counted ? QStringList{"praiseSuccess"} : QStringList{});
        EXPECT_EQ(noticeMessages(), c.notices);
    }
}

TEST_F(ContentControllersTest, TheDevelopmentServerCountsAPraiseOncePerUserAndArticle)
{
    const auto controller = rt::make<ContentDetailController>();
    const auto service = rt::make<os::ui::rpc::Service>(devserver::InformationDestination::NAME);
    int answers = 0;
    service->addResultListener(rt::Listener::function([&](const rt::EventPtr&) { ++answers; }));
    controller->setService(service);
    signInAs(QStringLiteral("alice"));
    const rt::Value content = record(QStringLiteral("2"), 0);
    // Three praises by two users: the repeated one is answered but not counted, so the record ends
    // at 2 and exactly one notice appears.
    for (const char* user : {"alice", "alice", "bob"}) {
        signInAs(QString::fromLatin1(user));
        const int before = answers;
        controller->praise(content);
        ASSERT_TRUE(waitUntil([&] { return answers == before + 1; }));
    }
    EXPECT_EQ(content.get("praiseNum").toInt(), 2);
    EXPECT_EQ(noticeMessages(), QStringList{"已赞过"});
    // Articles are numbered from 1, so index 1 is article 2. It started with 2 % 7 = 2 praises,
    // and the two counted here make 4.
    EXPECT_EQ(server.informations().articles().at(1).get("praiseNum").toInt(), 2 % 7 + 2);
}

TEST_F(ContentControllersTest, TheSelfMediaControllerAsksTheInjectedServiceForTheChatItem)
{
    // Answers with a record carrying the id it was asked for, so the id found in the model proves
    // that the request's argument arrived.
    server.destinations().add(
        QStringLiteral("chatRO"), QStringLiteral("getChatInfo"),
        [](const rt::ValueList& args, devserver::Session&) { return record(args.at(0).toString()); });
    const auto controller = rt::make<SelfMediaDetailController>();
    const auto action = std::dynamic_pointer_cast<os::zarn::information::action::GetChatInfoAction>(
        controller->getContentDetailAction());
    ASSERT_TRUE(action);
    // The action comes with a service of its own. Injecting another one into the controller must
    // take its place, which the destination of the last call confirms.
    EXPECT_EQ(action->service()->name(), "veskChatClientServiceRO");
    const auto detail = rt::make<ContentDetailModel>();
    controller->setContentDetailModel(detail);
    controller->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("chatRO")));
    controller->getContentDetail(QStringLiteral("11"));
    // No events are recorded in this test, so the arrival of the item in the model is what ends
    // the wait.
    ASSERT_TRUE(waitUntil([&] { return !detail->content().isNullish(); }));
    EXPECT_EQ(detail->content().get("id").toString(), "11");
    EXPECT_EQ(server.destinations().calls().back().destination, "chatRO");
}

TEST_F(ContentControllersTest, NothingIsSentBeforeAServiceIsInjected)
{
    const auto controller = rt::make<ContentDetailController>();
    // The action is set but the service is not, so it is the missing service alone that stops the
    // request.
    controller->setGetContentDetailAction(
        rt::make<action::GetContentDetailAction>(QStringLiteral("getInformation"), QStringLiteral("detail")));
    QStringList heard;
    hear(heard, controller, {ContentDetailController::READY_TO_GET_CONTENT_DETAIL});
    controller->getContentDetail(QStringLiteral("1"));
    controller->praise(record(QStringLiteral("1")));
    // Gives a call sent by mistake time to reach the server before the absence of calls is
    // checked.
    settle();
    EXPECT_TRUE(server.destinations().calls().isEmpty());
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(logs.contains("no service was injected"));
}

TEST_F(ContentControllersTest, RecordsAndControllersAnnounceTheirChanges)
{
    // Before anything is selected the index is -1, which is also the old value in the last change
    // expected below.
    EXPECT_EQ(model->currentSelectedIndex(), -1);
    const auto controller = rt::make<ContentListController>();
    const auto description = rt::make<ContentDescription>();
    QStringList heard;
    // One listener serves three objects and writes each change as "name:old>new", so a single list
    // shows what changed and in which order.
    const auto changes = rt::Listener::function([&](const rt::EventPtr& e) {
        const auto change = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(e);
        EXPECT_EQ(change->kind, "update");
        heard << change->property.toString() + u':' + change->oldValue.toString() + u'>' + change->newValue.toString();
    });
    description->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, changes);
    model->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, changes);
    controller->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, changes);
    const auto service = rt::make<os::ui::rpc::Service>(QStringLiteral("contentServiceRO"));
    controller->setService(service);
    // Setting the same service or the same count again must announce nothing. The six setter calls
    // here therefore leave four lines.
    controller->setService(service);
    description->setPraiseNum(4);
    description->setPraiseNum(4);
    description->setTitle(QStringLiteral("早安"));
    model->setCurrentSelectedIndex(2);
    ASSERT_EQ(heard.size(), 4);
    // Only the beginning is compared, because the rest is the service's own text form, which this
    // test does not fix.
    EXPECT_TRUE(heard.at(0).startsWith("service:null>"));
    EXPECT_EQ(heard.mid(1), (QStringList{"praiseNum:0>4", "title:null>早安", "currentSelectedIndex:-1>2"}));
}

} // namespace
