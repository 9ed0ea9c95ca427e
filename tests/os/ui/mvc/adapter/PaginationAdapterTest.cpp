/*
 * Checks how pages of a collection are requested, awaited and put into the shown list, and how
 * total, page count and state follow from them. A test installs an action double on the
 * controller, moves or fetches through the pagination adapter, and then compares the calls the
 * double recorded, the items the controller shows and the reports the adapter sent. Replies may
 * come at once or be held back, which lets a test overtake one request with another. With the page
 * size of 20 used here, the requested offset is the base offset plus 20 times the page offset.
 */
#include "os/ui/mvc/adapter/PaginationAdapter.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/adapter/PagingTestSupport.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/log/LogCapture.h"

#include <algorithm>

namespace {

using namespace uitest;
using os::kernel::event::ActionEvent;
using os::ui::action::IServiceAction;
using os::ui::mvc::adapter::PaginationAdapter;
using os::ui::mvc::controller::CollectionController;
using os::ui::mvc::view::CollectionList;

// A value as one line: arrays as [a,b], XML as markup.
QString show(const rt::Value& value)
{
    if (const auto xml = value.as<rt::Xml>())
        return markup(xml);
    // Calls itself for the items, so nested arrays and XML inside arrays come out readable. Null
    // and undefined both show as "none", which is how the expected texts of the table below mark
    // an empty place.
    if (const auto array = value.as<rt::Array>()) {
        QStringList items;
        for (const rt::Value& item : array->items())
            items << show(item);
        return u'[' + items.join(u',') + u']';
    }
    return value.isNullish() ? QStringLiteral("none") : value.toString();
}

struct PagingTest : ControllerTest {
    // Has to stay above pages, whose initializer asks this controller for its adapter; members are
    // initialized in the order they are declared.
    std::shared_ptr<CollectionController> controller = rt::make<CollectionController>();
    std::shared_ptr<PaginationAdapter> pages = controller->paginationAdapter();
    // The reports of the adapter, with their data ("fetchResult:7 items").
    QStringList reports;

    void SetUp() override
    {
        ControllerTest::SetUp();
        // Listens for the outcomes alone. The requests themselves are not recorded here, so a
        // fetch that gets no answer leaves reports empty.
        for (const QString& type : {PaginationAdapter::FETCH_RESULT, PaginationAdapter::FETCH_FAULT,
                                    PaginationAdapter::COUNT_RESULT, PaginationAdapter::COUNT_FAULT})
            pages->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& event) {
                                        const auto& action = static_cast<const ActionEvent&>(*event);
                                        const auto list = action.data().as<rt::IList>();
                                        reports << event->type() + u':' +
                                                       (list ? QStringLiteral("%1 items").arg(list->length())
                                                             : show(action.data()));
                                    }));
    }
    // Installs a fresh double, so its list of calls starts empty, and returns it for the test to
    // set its replies and read the calls. It takes the place of the action installed before.
    std::shared_ptr<ServiceActionDouble> served(const QString& kind = IServiceAction::OBJECT)
    {
        auto action = rt::make<ServiceActionDouble>(kind);
        controller->setDataProviderAction(action);
        return action;
    }
};

TEST_F(PagingTest, EachKindOfActionGetsTheRequestInItsOwnForm)
{
    const auto array = [] { return rt::Value(rt::Array::of({QStringLiteral("news"), 7})); };
    struct Case {
        const char* name;
        QString kind;
        // A function rather than a value, so each row gets a context of its own at the time it
        // runs. A fetch changes an XML context in place, and a shared one would carry that into
        // other rows.
        std::function<rt::Value()> context;
        const char* fetch;
        const char* count;
    };
    // With base offset 5, page 2 and size 20 the fetch asks for 5 + 2 * 20 = 45. An object action
    // gets offset and size after the context's arguments, and a count leaves these two places
    // empty. In XML the first offset child is overwritten, the second one dropped, and size added
    // at the end. A record becomes a data element, and a kind that is neither object nor service
    // gets its context unchanged.
    const Case cases[] = {
        {"object, the context as arguments", IServiceAction::OBJECT, array, "[news,7,45,20]", "[news,7,none,none]"},
        {"object, a single context", IServiceAction::OBJECT, [] { return rt::Value(QStringLiteral("news")); },
         "[news,45,20]", "[news,none,none]"},
        {"object, no context", IServiceAction::OBJECT, [] { return rt::Value::null(); }, "[45,20]", "[none,none]"},
        {"service, an XML context", IServiceAction::SERVICE,
         [] { return rt::Value(xml("<q><offset>1</offset><topic>news</topic><offset>2</offset></q>")); },
         "<q><offset>45</offset><topic>news</topic><size>20</size></q>",
         "<q><offset>45</offset><topic>news</topic><size>20</size></q>"},
        {"service, a record", IServiceAction::SERVICE,
         [] {
             return rt::Value(rt::PlainObject::create({{"topic", "news"}, {"city", "north"}}));
         },
         "<data><topic>news</topic><city>north</city><offset>45</offset><size>20</size></data>",
         "<data><topic>news</topic><city>north</city></data>"},
        {"service, no context", IServiceAction::SERVICE, [] { return rt::Value::null(); }, "none", "none"},
        {"another kind", QStringLiteral("data"), array, "[news,7]", "[news,7]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto action = served(c.kind);
        controller->setContext(c.context());
        pages->setOffset(5);
        pages->setPageOffset(2);
        pages->fetch();
        // A count after the fetch: an XML context keeps the children the fetch set.
        pages->count();
        // Exactly two calls also means that setting the context sent no request by itself. The
        // lines below index into the calls, so the test has to stop here if one is missing.
        ASSERT_EQ(action->calls.size(), 2u);
        EXPECT_EQ(show(action->calls[0].context), QString::fromUtf8(c.fetch));
        EXPECT_EQ(show(action->calls[1].context), QString::fromUtf8(c.count));
        // Both requests go through the same action, and this flag is what tells a count from a
        // fetch.
        EXPECT_FALSE(action->calls[0].properties.get(QStringLiteral("count")).toBoolean());
        EXPECT_TRUE(action->calls[1].properties.get(QStringLiteral("count")).toBoolean());
    }
}

// A record's key that is no XML name makes no child of the payload: it is
// left out with one warning naming it, and the request still goes out.
TEST_F(PagingTest, ARecordKeyThatIsNoXmlNameIsLeftOutOfTheServicePayload)
{
    const auto action = served(IServiceAction::SERVICE);
    rt::LogCapture log(rt::LogLevel::Warn);
    // Three of the four keys cannot name an element: one has a space, one begins with a digit and
    // one is empty. Only topic is expected in the payloads.
    ASSERT_NO_THROW(controller->setContext(
        rt::Value(rt::PlainObject::create({{"a b", 1}, {"topic", "news"}, {"1st", 2}, {"", 3}}))));
    ASSERT_NO_THROW(pages->fetch());
    ASSERT_NO_THROW(pages->count());
    ASSERT_EQ(action->calls.size(), 2u);
    EXPECT_EQ(show(action->calls[0].context), "<data><topic>news</topic><offset>0</offset><size>20</size></data>");
    EXPECT_EQ(show(action->calls[1].context), "<data><topic>news</topic></data>");
    // The quotes are part of the text searched for. Without them the empty key would be found in
    // each message and its count would mean nothing.
    for (const char* key : {"'a b'", "'1st'", "''"}) {
        int warned = 0;
        for (const QString& line : log.messages())
            warned += line.contains(QString::fromLatin1(key)) ? 1 : 0;
        EXPECT_EQ(warned, 2) << key << ": one warning for each payload built";
    }
}

TEST_F(PagingTest, TheRequestIsRelayedFromTheControllerWhereAListenerMayAnswerIt)
{
    pages->setOffset(5);
    pages->setPageOffset(2);
    // Keeps the events alive, because the request is read and answered through a reference after
    // fetch() has returned.
    std::vector<rt::EventPtr> heard;
    controller->addEventListener(PaginationAdapter::FETCH,
                                 rt::Listener::function([&](const rt::EventPtr& e) { heard.push_back(e); }));
    pages->fetch();
    ASSERT_EQ(heard.size(), 1u);
    const auto& request = static_cast<const ActionEvent&>(*heard[0]);
    EXPECT_EQ(request.data().get(QStringLiteral("offset")).toInt(), 45);
    EXPECT_EQ(request.data().get(QStringLiteral("size")).toInt(), 20);
    EXPECT_TRUE(pages->fetching()) << "a listener may answer later";

    // The listener answers through the request's action; a second answer is let go.
    const auto reply = [&](const rt::IListPtr& list) {
        // Answers as an action would, by passing a result event to the action that came with the
        // request.
        auto event = rt::makeEvent<ActionEvent>(QStringLiteral("result"));
        event->setResult(rt::toValue(list));
        request.action()->handle(event);
    };
    reply(page(0, 7));
    reply(page(100, 3));
    EXPECT_EQ(itemsOf(controller->dataProvider()), numbers(0, 7));
    EXPECT_EQ(reports, QStringList{"fetchResult:7 items"});
    EXPECT_FALSE(pages->fetching());
    // A page with fewer than 20 items must be the end of the data, so the total can be worked out
    // without a count: 5 + 2 * 20 + 7 = 52.
    EXPECT_EQ(pages->size(), 52) << "a short page of 7 on page 2 from offset 5";
}

TEST_F(PagingTest, ARequestNothingCanServeIsNotAwaited)
{
    // There is neither an action nor a listener to take the request. Waiting would have no end, so
    // the adapter must not stay in the fetching state.
    pages->fetch();
    EXPECT_FALSE(pages->fetching());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PagingTest, OnlyTheAnswerToTheLatestRequestIsPlacedOnce)
{
    const auto action = served();
    action->serve = pagesOf(100);
    pages->setAppend(true);
    pages->first();
    pages->next();
    EXPECT_EQ(itemsOf(controller->dataProvider()), numbers(0, 40))
        << "the earlier answer the action replays to its new listeners is not placed again";
    EXPECT_EQ(reports, QStringList({"fetchResult:20 items", "fetchResult:20 items"}));

    // Two requests awaited at once: the first one is overtaken.
    reports.clear();
    // From here on the double holds its replies back, and answerNext() releases them one at a
    // time, oldest first.
    action->later = true;
    pages->next();
    pages->next();
    // This is the answer for the page starting at 40, which the second next() has overtaken. It
    // must be neither placed nor reported, and the adapter goes on waiting for the page starting
    // at 60.
    action->answerNext();
    EXPECT_EQ(itemsOf(controller->dataProvider()), numbers(0, 40));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(pages->fetching());
    action->answerNext();
    // The gap from 40 to 59 is expected: the overtaken page is lost and not fetched again.
    EXPECT_EQ(itemsOf(controller->dataProvider()), numbers(0, 40) + numbers(60, 80));
    EXPECT_EQ(reports, QStringList{"fetchResult:20 items"});

    // An answer nobody asked for is the collection controller's, not the adapter's.
    reports.clear();
    action->answer(rt::toValue(page(500, 2)));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PagingTest, AReplacedListNoLongerMovesTheSize)
{
    const rt::IListPtr replaced = page(0, 20);
    controller->setDataProvider(replaced);
    const rt::IListPtr shown = page(0, 5);
    controller->setDataProvider(shown);
    EXPECT_EQ(pages->size(), 5);
    // Moving to another page does not work out the size anew by itself. The size stays 5 until the
    // shown list changes.
    pages->setPageOffset(3);
    replaced->addItem(rt::Value(99));
    EXPECT_EQ(pages->size(), 5) << "a change of the list no longer shown";
    shown->addItem(rt::Value(5));
    // The shown list now has 6 items, fewer than a page of 20, so the total becomes 3 * 20 + 6 =
    // 66.
    EXPECT_EQ(pages->size(), 66) << "a short page of 6 on page 3";
}

TEST_F(PagingTest, AppendingNeverAddsTheListToItself)
{
    const auto action = served();
    const rt::IListPtr same = page(0, 20);
    // Each request is answered with the very same list object. After the first fetch that object
    // is the shown list, so appending the second answer would copy the list into itself while it
    // grows.
    action->serve = [&](const ServiceActionDouble::Call&) { return rt::toValue(same); };
    pages->fetch();
    pages->setAppend(true);
    pages->next();
    EXPECT_EQ(controller->dataProvider(), same);
    EXPECT_EQ(itemsOf(same), numbers(0, 20));
    EXPECT_EQ(reports.size(), 2);
}

// What a list shown by the controller announces while pages are appended to
// it: a plain list or a view that keeps its list's order hears a page as one
// addition at the old end; a sorted view places each item where it sorts.
TEST_F(PagingTest, AnAppendedPageIsAnnouncedAsTheListCanTakeIt)
{
    struct Case {
        const char* name;
        std::function<rt::IListPtr()> shown;
        QStringList announced;
        QStringList items;
    };
    // Starts empty and sorts the larger numbers first, so the items of the page arrive in the
    // opposite order to the one the view keeps.
    const auto sortedView = [] {
        auto view = rt::make<rt::ArrayCollection>(rt::Array::create());
        view->setSort(rt::Sort::byField(QString(), true, true));
        view->refresh();
        return rt::IListPtr(view);
    };
    // The page brings 20 to 29 in rising order. Each item is larger than those before it and
    // therefore sorts to index 0, which gives ten additions of one item at position 0.
    QStringList oneByOne;
    for (int i = 0; i < 10; ++i)
        oneByOne << QStringLiteral("add@0x1");
    QStringList descending = numbers(20, 30);
    std::reverse(descending.begin(), descending.end());
    const std::vector<Case> cases{
        {"plain list", [] { return page(0, 20); }, {"add@20x10"}, numbers(0, 30)},
        {"view in its list's order",
         [] { return rt::IListPtr(rt::make<rt::ArrayCollection>(page(0, 20)->toArray())); },
         {"add@20x10"},
         numbers(0, 30)},
        {"sorted view", sortedView, oneByOne, descending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto action = served();
        action->serve = pagesOf(30);
        const rt::IListPtr shown = c.shown();
        controller->setDataProvider(shown);
        pages->setAppend(true);
        // The row before moved on to page 1. Back at page 0, next() asks for offset 20 and gets
        // the last 10 of the 30 items.
        pages->setPageOffset(0);
        QStringList announced;
        // Attached once the list is already shown, so filling and sorting it beforehand is not
        // counted.
        shown->addEventListener(
            rt::CollectionEvent::COLLECTION_CHANGE, rt::Listener::function([&announced](const rt::EventPtr& event) {
                const auto& change = static_cast<const rt::CollectionEvent&>(*event);
                announced << QStringLiteral("%1@%2x%3").arg(change.kind).arg(change.location).arg(change.items.size());
            }));
        pages->next();
        EXPECT_EQ(announced, c.announced);
        EXPECT_EQ(itemsOf(shown), c.items);
    }
}

TEST_F(PagingTest, ALoadMoreOnACreatedListIsAppendedNotPutInPlaceOfThePages)
{
    auto list = rt::make<CollectionList>();
    list->setWidth(200);
    list->setHeight(200);
    const auto action = rt::make<ServiceActionDouble>();
    action->serve = pagesOf(100);
    // Replies are held back so that the request made at creation and the one made by next() can be
    // answered separately and the list checked after each.
    action->later = true;
    list->collectionController()->setDataProviderAction(action);
    const auto adapter = list->collectionController()->paginationAdapter();
    stage->addChild(list);
    frame();
    ASSERT_EQ(action->pending(), 1u) << "the controller fills the list at creation";
    action->answerNext();
    EXPECT_EQ(itemsOf(list->dataProvider()), numbers(0, 20));

    // The controller also handles results of this action and could replace the list with the new
    // page. Forty items show that the answer went to the adapter and was appended.
    adapter->setAppend(true);
    adapter->next();
    action->answerNext();
    EXPECT_EQ(itemsOf(list->dataProvider()), numbers(0, 40));
}

TEST_F(PagingTest, ServiceTextRepliesBecomeListsOfTheirEntities)
{
    // The entities are mixed with a meta element and another child, so the expected ids a, b, c
    // show that just the entity elements under data become items.
    const QString document = QStringLiteral("<list><meta/><data><entity id=\"a\"/><entity id=\"b\"/>"
                                            "<other id=\"x\"/><entity id=\"c\"/></data></list>");
    // A service reply carries the document as the text of its body element. The markup inside is
    // escaped, so the reply has to be parsed twice, first as envelope and then as document.
    auto wrapped = rt::Xml::createElement(QStringLiteral("reply"));
    auto body = rt::Xml::createElement(QStringLiteral("body"));
    body->setText(document);
    wrapped->appendChild(body);
    // A missing list gives no ids instead of a crash, because the loop condition tests the pointer
    // first.
    const auto idsOf = [](const rt::IListPtr& list) {
        QStringList ids;
        for (int i = 0; list && i < list->length(); ++i)
            ids << list->getItemAt(i).get(QStringLiteral("id")).toString();
        return ids;
    };
    const rt::Value itemFactory = rt::Value(rt::Function::of([](const rt::ValueList& args) {
        const auto element = args.empty() ? nullptr : args[0].as<rt::Xml>();
        return rt::Value(rt::PlainObject::create({{"id", element ? element->attribute(QStringLiteral("id")) : ""}}));
    }));
    struct Case {
        const char* name;
        QString kind;
        QString reply;
        bool factory;
        QStringList ids;
        const char* report;
    };
    // Without an item factory the entities yield an empty list, and that still counts as a result
    // and replaces the old items. Text that cannot be read as a document, or an envelope with
    // nothing in it, is a fault and leaves the old items in place.
    const Case cases[] = {
        {"service: the document wrapped as text",
         IServiceAction::SERVICE,
         markup(wrapped),
         true,
         {"a", "b", "c"},
         "fetchResult"},
        {"object: the document itself", IServiceAction::OBJECT, document, true, {"a", "b", "c"}, "fetchResult"},
        {"no item factory", IServiceAction::OBJECT, document, false, {}, "fetchResult"},
        {"no XML", IServiceAction::OBJECT, QStringLiteral("<list><data>"), true, {"kept"}, "fetchFault"},
        {"plain text", IServiceAction::SERVICE, QStringLiteral("server busy"), true, {"kept"}, "fetchFault"},
        {"service: nothing wrapped", IServiceAction::SERVICE, QStringLiteral("<reply/>"), true, {"kept"}, "fetchFault"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // One recognizable item is shown before each fetch. It tells a list left alone, with the
        // id "kept", from one replaced by an empty list.
        const auto kept = rt::Array::create();
        kept->push(rt::Value(rt::PlainObject::create({{"id", "kept"}})));
        controller->setDataProvider(rt::ArrayList::create(kept));
        const auto action = served(c.kind);
        if (c.factory)
            action->setResultItemFactory(itemFactory);
        action->serve = [&](const ServiceActionDouble::Call&) { return rt::Value(c.reply); };
        pages->fetch();
        EXPECT_EQ(idsOf(controller->dataProvider()), c.ids);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].startsWith(QString::fromUtf8(c.report))) << reports[0].toStdString();
    }

    // A text through an action that is no service action is reported, not placed.
    reports.clear();
    auto plain = rt::make<os::kernel::action::Action>();
    plain->setName(os::ui::mvc::adapter::ActionAdapter::DATA_PROVIDER);
    controller->setDataProviderAction(plain);
    controller->setDataProvider(page(0, 1));
    pages->fetch();
    // The raw text arrives through an action with no knowledge of service replies. The adapter
    // passes it on in its report, and the single item 0 stays shown.
    plain->dispatchResult(rt::Value(document));
    EXPECT_EQ(itemsOf(controller->dataProvider()), QStringList{"0"});
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("fetchResult")));
}

TEST_F(PagingTest, ACountReplyBecomesTheSize)
{
    struct Case {
        QString kind;
        rt::Value reply;
        int size;
    };
    // Text that is no number counts as 0, a fraction is cut off, so 12.7 gives 12, and a number
    // too large for an int ends at INT_MAX. A service reply is opened first and the text of its
    // child read as the number; one that cannot be parsed gives 0.
    const Case cases[] = {
        {IServiceAction::OBJECT, rt::Value(QStringLiteral("123")), 123},
        {IServiceAction::OBJECT, rt::Value(QStringLiteral("abc")), 0},
        {IServiceAction::OBJECT, rt::Value(QStringLiteral("")), 0},
        {IServiceAction::OBJECT, rt::Value(12.7), 12},
        {IServiceAction::OBJECT, rt::Value(QStringLiteral("1e300")), INT_MAX},
        {IServiceAction::SERVICE, rt::Value(QStringLiteral("<reply><total>42</total></reply>")), 42},
        {IServiceAction::SERVICE, rt::Value(QStringLiteral("<reply>")), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toString().toStdString());
        reports.clear();
        // Reset to the value of an unknown total, so that a size of 0 must come from this row's
        // reply and not from the row before.
        pages->setSize(-1);
        const auto action = served(c.kind);
        action->serve = [&](const ServiceActionDouble::Call&) { return c.reply; };
        pages->count();
        EXPECT_EQ(pages->size(), c.size);
        // The report carries the reply as it came, even where the size worked out from it is 0,
        // and an unreadable count is still reported as a result.
        EXPECT_EQ(reports, QStringList{QStringLiteral("countResult:") + c.reply.toString()});
    }
}

TEST_F(PagingTest, TheStateAndPageCountFollowTheTotalAndThePage)
{
    struct Case {
        int size;
        int pageOffset;
        int items;
        const char* state;
        int pageCount;
    };
    // A size of -1 means that the total is unknown: the page count is then 0 and no page is taken
    // for the last one. With 45 items the pages are 20, 20 and 5, so the count is 3 and page 2 is
    // the last. Exactly 40 items give 2 pages and not a third, empty one.
    const Case cases[] = {
        {-1, 0, 0, "normal", 0},  {-1, 0, 3, "first", 0},       {-1, 3, 3, "middle", 0},
        {0, 0, 0, "normal", 0},   {7, 0, 7, "firstAndLast", 1}, {45, 0, 20, "first", 3},
        {45, 1, 20, "middle", 3}, {45, 2, 5, "last", 3},        {40, 1, 20, "last", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " items, page " << c.pageOffset);
        controller->setDataProvider(page(0, c.items));
        pages->setPageOffset(c.pageOffset);
        // Set after the list and the page, because a short page works out a total of its own. In
        // the second row the 3 items would give a size of 3, and this call puts the -1 back.
        pages->setSize(c.size);
        EXPECT_EQ(pages->state(), QString::fromUtf8(c.state));
        EXPECT_EQ(pages->pageCount(), c.pageCount);
    }

    // Moving: last() needs a total; previous() from page 0 goes below the base offset.
    const auto action = served();
    pages->setOffset(40);
    pages->setPageOffset(0);
    pages->setSize(-1);
    pages->last();
    EXPECT_TRUE(action->calls.empty());
    // Without a total last() has sent nothing, so this is the first call. The page offset goes to
    // -1 and the request to 40 - 20 = 20.
    pages->previous();
    ASSERT_EQ(action->calls.size(), 1u);
    EXPECT_EQ(offsetOf(action->calls[0]), 20);
    pages->setSize(45);
    pages->last();
    // 45 items in pages of 20 make 3 pages, so the last index is 2. The base offset of 40 is not
    // taken off the total first.
    EXPECT_EQ(pages->pageOffset(), 2);
}

TEST_F(PagingTest, CreationFetchesAndCountsAndAContextChangeFetchesAgain)
{
    auto list = rt::make<CollectionList>();
    list->setWidth(200);
    list->setHeight(200);
    const auto action = rt::make<ServiceActionDouble>();
    // One action serves both requests and tells them apart by the count property: a count gets the
    // text "45", a fetch a full page of 20.
    action->serve = [](const ServiceActionDouble::Call& call) {
        return call.properties.get(QStringLiteral("count")).toBoolean() ? rt::Value(QStringLiteral("45"))
                                                                        : rt::toValue(page(0, 20));
    };
    const auto collection = list->collectionController();
    collection->setDataProviderAction(action);
    const auto adapter = collection->paginationAdapter();
    adapter->setAutoFetch(true);
    adapter->setCountable(true);
    EventLog log(*adapter, {"sizeChange"});
    stage->addChild(list);
    frame();
    EXPECT_EQ(adapter->size(), 45);
    EXPECT_EQ(adapter->state(), QStringLiteral("first"));
    // The exact number of calls at creation is left open, and the check after the context change
    // counts on from here.
    const std::size_t made = action->calls.size();
    EXPECT_GE(made, 2u) << "a fetch and a count";

    collection->setContext(rt::Value(QStringLiteral("sport")));
    // One more call, and its context ends in offset 0 and size 20: a new context fetches the page
    // again and sends no second count.
    EXPECT_EQ(action->calls.size(), made + 1);
    EXPECT_EQ(show(action->calls.back().context), QStringLiteral("[sport,0,20]"));

    // Counting switched off after creation forgets the total.
    adapter->setCountable(false);
    EXPECT_EQ(adapter->size(), -1);
    // The size changed twice, from unknown to 45 and back to -1. A full page of 20 says nothing
    // about the total, so the fetches add no line.
    EXPECT_EQ(log.lines, QStringList({"sizeChange", "sizeChange"}));
}

} // namespace
