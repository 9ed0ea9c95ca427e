// Queries: their XML, the query action's requests against a recording
// service, its handling of replies, and a run against the development server.

#include "os/ui/query/Query.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/expression/sql/SELECT.h"
#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "os/kernel/lang/Collection.h"
#include "os/ui/persistence/meta/service/DbMetadataService.h"
#include "os/ui/query/QueryAction.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"

namespace {

using namespace rpctest;
using os::kernel::event::CommandEvent;
using os::ui::query::Query;
using os::ui::query::QueryAction;
using os::ui::query::QueryActionPtr;
using os::ui::query::QueryPtr;

// Records each call (operation and arguments) and answers with a plain
// operation that the case answers.
class RecordingService : public Service {
public:
    // Arguments are held as values, so a case can compare them in the form it needs; texts() gives
    // the text form.
    struct Call {
        QString operation;
        rt::ValueList arguments;
    };
    QList<Call> calls;
    // The operation of the newest call, null before the first one. Each invoke replaces it, so a
    // case has to answer one call before it makes the next.
    std::shared_ptr<Operation> last;

    RecordingService() : Service(QStringLiteral("queryService")) {}
    // Nothing goes out from here. The returned operation stays unanswered until the case calls
    // dispatchResult on it through last, which lets a case choose the reply and the moment it
    // comes.
    IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) override
    {
        calls.append({name, args});
        last = rt::make<Operation>(self<Service>(), name);
        return last;
    }
    // The call's arguments as texts, in order.
    QStringList texts(int index = -1) const
    {
        // A negative index, the default, picks the newest call: with three calls recorded it reads
        // calls.at(2). There must be at least one call, because QList::at needs an index that
        // exists.
        QStringList out;
        for (const Value& v : calls.at(index < 0 ? calls.size() - 1 : index).arguments)
            out << v.toString();
        return out;
    }
};

// GoogleTest makes a new fixture object for each test, so the recording service starts every test
// with no calls.
struct QueryTest : RpcTest {
    std::shared_ptr<RecordingService> service = rt::make<RecordingService>();

    // An action with no Query behind it: data source, type and command are set by hand. Its
    // requests therefore carry a whole query document, where an action bound to a named query
    // sends the uri.
    QueryActionPtr adHoc()
    {
        const auto action = rt::make<QueryAction>();
        action->setQueryService(service);
        action->setDataSource(QStringLiteral("vesk"));
        action->setQueryType(Query::SQL);
        action->setCommand(QStringLiteral("SELECT city FROM sales WHERE region = ?"));
        return action;
    }
    // Keys are plain strings and not identifiers, so a case can pass ones such as "${city}" or "a
    // b" that are no XML names.
    static Value record(std::initializer_list<std::pair<const char*, Value>> entries)
    {
        const auto object = rt::PlainObject::create({});
        for (const auto& [key, value] : entries)
            object->set(QString::fromUtf8(key), value);
        return Value(object);
    }
    // Goes through setXML, so the query holds what reading its element gives and nothing set by
    // hand.
    static QueryPtr read(const QString& markup)
    {
        const auto query = rt::make<Query>();
        query->setXML(rt::Xml::parse(markup));
        return query;
    }
};

// Reads a query, changes it, writes it and reads the written text again. The markup leaves out the
// label and the expressions on purpose, to show what the query supplies itself, and adds an
// attribute the query does not know.
TEST_F(QueryTest, WritesItsFieldsInOrderAndReadsThemBack)
{
    const QueryPtr query = read(QStringLiteral(
        "<query classification=\"query\" domain=\"vesk\" category=\"/sales/\" name=\"byCity\" type=\"sql\" "
        "update=\"false\" dataSource=\"vesk\" keep=\"me\"><command>SELECT 1</command><count>SELECT 2</count></query>"));
    // The uri is put together from classification, domain, category and name. The category brings
    // its own slashes: "query" + ":" + "vesk" + "/sales/" + "byCity".
    EXPECT_EQ(query->uri(), QStringLiteral("query:vesk/sales/byCity"));
    EXPECT_EQ(query->label(), QStringLiteral("byCity")) << "a label never set reads as the name";
    // The attribute is a non-empty text, so a plain test for emptiness would turn "false" into
    // true.
    EXPECT_FALSE(query->update()) << "\"false\" reads as false";
    EXPECT_EQ(query->command(), QStringLiteral("SELECT 1"));
    ASSERT_TRUE(query->expression());
    // The markup has no expressions element, yet an sql query still has an expression: a SELECT
    // with nothing in it, whose text is just the keywords and the spaces around the empty lists.
    EXPECT_EQ(query->expression()->expressionString(), QStringLiteral("SELECT  FROM  "));
    // The query hands its factory out under a more general type, so the cast checks that an sql
    // query got the SQL one. Its data has to carry the query's data source and a metadata service.
    const auto factory =
        std::dynamic_pointer_cast<os::kernel::expression::sql::SqlExpressionFactory>(query->expressionFactory());
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->data().get(QStringLiteral("dataSource")).toString(), QStringLiteral("vesk"));
    const auto metadata = factory->data()
                              .get(QStringLiteral("metadataService"))
                              .as<os::ui::persistence::meta::service::DbMetadataService>();
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->name(), QStringLiteral("entityMetadataServiceRO"));

    // Both values are set after reading, so the element written next has to mix what was read with
    // what was changed.
    query->setBeginTime(QStringLiteral("2026-01-01"));
    query->setUpdate(true);
    const rt::XmlPtr xml = query->getXML();
    EXPECT_EQ(xml->attribute(QStringLiteral("keep")), QStringLiteral("me")) << "unknown attributes stay";
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("byCity"));
    EXPECT_EQ(xml->attribute(QStringLiteral("update")), QStringLiteral("true"));
    QStringList order;
    for (const rt::XmlPtr& child : xml->childNodes())
        order << child->localName();
    // Command and count come from the markup; the expressions element is added behind them on
    // writing.
    EXPECT_EQ(order, (QStringList{"command", "count", "expressions"}));
    // A new element shows the writing order.
    const auto fresh = rt::make<Query>();
    // The setters run in another order than the one expected below, with the end time before the
    // begin time, so the list can only match if the order comes from the writing.
    fresh->setName(QStringLiteral("n"));
    fresh->setEndTime(QStringLiteral("e"));
    fresh->setBeginTime(QStringLiteral("b"));
    fresh->setDataSource(QStringLiteral("d"));
    fresh->setUpdate(true);
    fresh->setType(Query::MDX);
    // The lambda is called on the spot, which lets the collected list be const.
    const QStringList attributes = [&] {
        QStringList names;
        for (const auto& entry : fresh->getXML()->attributeEntries())
            names << entry.localName;
        return names;
    }();
    // The label shows up although it was not set, with the name as its value.
    EXPECT_EQ(attributes, (QStringList{"name", "label", "type", "update", "dataSource", "beginTime", "endTime"}));

    // Reading goes through text this time, so the result depends on what was written and not on
    // objects shared with the first query.
    const QueryPtr again = read(xml->toXMLString());
    EXPECT_TRUE(again->update());
    ASSERT_TRUE(again->expression());
    EXPECT_TRUE(std::dynamic_pointer_cast<os::kernel::expression::sql::SELECT>(again->expression()));

    // An mdx query gets no SQL expression, and so writing it must not add an expressions element
    // either.
    const QueryPtr mdx = read(QStringLiteral("<query name=\"cube\" type=\"mdx\"/>"));
    EXPECT_FALSE(mdx->expression());
    EXPECT_FALSE(mdx->getXML()->firstChild(QStringLiteral("expressions")));
    EXPECT_EQ(Query::SUPPORT_QUERIES()->length(), 2);
}

// Each case runs one call on the same ad hoc action and compares the operation and its arguments
// as texts. A named query, XML parameters and a change of query follow on a second action.
TEST_F(QueryTest, BuildsItsRequestsWithThePagingOutsideTheParameters)
{
    const auto action = adHoc();
    // One call to make, with the operation and the argument texts that the service should then
    // have recorded.
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* operation;
        QStringList arguments;
    };
    // Compared as exact text, so the attribute order counts: dataSource before type, and no name,
    // label or update, unlike the element a Query writes for itself.
    const QString adHocDocument = QStringLiteral(
        "<query dataSource=\"vesk\" type=\"sql\"><command>SELECT city FROM sales WHERE region = ?</command></query>");
    // A find call sends the data source, the query document, the parameter document, the offset
    // and the size, in that order. A call without arguments still sends an empty data element and
    // 0 for both paging values.
    const Case cases[] = {
        {"no arguments", [&] { action->invoke(); }, "findQueryXML", {"vesk", adHocDocument, "<data/>", "0", "0"}},
        {"parameters and paging",
         [&] {
             // A key of the form ${...} cannot be an element name, so it travels as a parameter
             // element with the key in its name attribute, while "region" becomes an element
             // itself. Offset 20 and size 10 leave the data and become the last two arguments.
             action->invoke(record({{"${city}", Value("Paris")},
                                    {"region", Value("north")},
                                    {"offset", Value(20)},
                                    {"size", Value(10)}}));
         },
         "findQueryXML",
         {"vesk", adHocDocument, "<data><parameter name=\"${city}\">Paris</parameter><region>north</region></data>",
          "20", "10"}},
        {"an open brace is no parameter",
         [&] {
             // Without its closing brace the key does not count as a ${...} parameter. It would
             // have to be an element name, which "$" and "{" rule out, so the call stops before
             // the service.
             action->invoke(record({{"${city", Value("x")}}));
         },
         "findQueryXML",
         {"vesk", adHocDocument, "<data><${city>x</${city></data>", "0", "0"}},
        {"a value stays text",
         [&] {
             // The value is markup that would close the data element early. It has to arrive
             // escaped, as &lt;/data&gt;&lt;x&gt;, so that it stays the content of its parameter.
             action->invoke(record({{"${region}", Value("</data><x>")}}));
         },
         "findQueryXML",
         {"vesk", adHocDocument, "<data><parameter name=\"${region}\">&lt;/data&gt;&lt;x&gt;</parameter></data>", "0",
          "0"}},
        {"paging out of range is clamped",
         [&] {
             // Both numbers lie far outside a 32-bit integer, so they end at its limits: 1e300
             // becomes 2147483647 and -1e300 becomes -2147483648.
             action->invoke(record({{"offset", Value(1e300)}, {"size", Value(-1e300)}}));
         },
         "findQueryXML",
         {"vesk", adHocDocument, "<data/>", "2147483647", "-2147483648"}},
        {"the count sends no paging",
         [&] {
             // The count covers the whole result, so offset and size are dropped altogether: they
             // are neither arguments of their own nor left in the data element.
             action->getSize(record({{"offset", Value(5)}, {"size", Value(5)}}));
         },
         "countQueryXML",
         {"vesk", adHocDocument, "<data/>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one service and its calls pile up, so each case counts from where the
        // one before it stopped.
        const int before = service->calls.size();
        c.run();
        // The QByteArray makes this a comparison of contents; two bare char pointers would be
        // compared by address.
        if (QByteArray(c.what) == "an open brace is no parameter") {
            EXPECT_EQ(service->calls.size(), before) << "a key that is no XML name sends nothing";
            continue;
        }
        // This has to stop the test on failure: without a new call, last() below would show the
        // previous case's request, or nothing at all.
        ASSERT_EQ(service->calls.size(), before + 1);
        EXPECT_EQ(service->calls.last().operation, QString::fromLatin1(c.operation));
        EXPECT_EQ(service->texts(), c.arguments);
    }

    // A named query: the uri in place of the query document.
    const QueryPtr query = read(QStringLiteral(
        "<query classification=\"query\" domain=\"vesk\" category=\"/sales/\" name=\"byCity\" dataSource=\"vesk\"/>"));
    // The action made by the query is already bound to it, so it needs the recording service but
    // no data source or command.
    const auto named = std::dynamic_pointer_cast<QueryAction>(query->action());
    named->setQueryService(service);
    // Here the paging comes as arguments of the call instead of keys in the parameters, and ends
    // up in the same last two places. Null parameters give an empty data element.
    named->getContent(Value(), 10, 10);
    EXPECT_EQ(service->calls.last().operation, QStringLiteral("findNamedQueryXML"));
    EXPECT_EQ(service->texts(), (QStringList{"vesk", "query:vesk/sales/byCity", "<data/>", "10", "10"}));
    EXPECT_EQ(named->name(), QStringLiteral("byCity"));

    // The caller's XML parameters keep their paging values.
    const rt::XmlPtr params = rt::Xml::parse(QStringLiteral("<data><offset>4</offset><size>2</size><a>1</a></data>"));
    // Parameters given as XML are treated like a record: offset 4 and size 2 move to the end and
    // only the "a" element is sent. The caller's element must still have its offset afterwards.
    named->invoke(Value(params));
    EXPECT_EQ(service->texts(), (QStringList{"vesk", "query:vesk/sales/byCity", "<data><a>1</a></data>", "4", "2"}));
    EXPECT_TRUE(params->firstChild(QStringLiteral("offset")));

    // Binding another query forgets all it took from the first.
    const QueryPtr other = read(QStringLiteral("<query name=\"other\" dataSource=\"ds2\" type=\"mdx\"/>"));
    // The second query differs in name, data source and type, so a value left over from the first
    // would show in one of the checks.
    named->setQuery(other);
    EXPECT_EQ(named->name(), QStringLiteral("other"));
    EXPECT_EQ(named->dataSource(), QStringLiteral("ds2"));
    EXPECT_EQ(named->queryType(), QStringLiteral("mdx"));
    // With no classification, domain or category in the markup, only a slash and the name remain.
    EXPECT_EQ(named->uri(), QStringLiteral("/other"));
}

// The key "a b" has a space and cannot become an element. The caller hears of it as a fault event,
// just as it would of a failed request, and nothing is sent.
TEST_F(QueryTest, AKeyThatIsNoXmlNameIsAClientFault)
{
    const auto action = adHoc();
    QStringList faults;
    action->addEventListener(QStringLiteral("fault"), rt::Listener::function([&](const rt::EventPtr& e) {
                                 // The fault comes as a CommandEvent whose fault value holds the
                                 // message under faultString, with the offending key at its end.
                                 const auto answer = std::dynamic_pointer_cast<CommandEvent>(e);
                                 faults << answer->fault().get(QStringLiteral("faultString")).toString();
                             }));
    action->getContent(record({{"a b", Value(1)}}), 0, 10);
    // No wait is needed before these checks, because the fault is raised while getContent is still
    // running.
    EXPECT_TRUE(service->calls.isEmpty());
    EXPECT_EQ(faults, QStringList{"parameter key is no XML name: a b"});
}

// Feeds replies to the action by hand and watches which of its three events follow. Replies to
// getContent become a collection of items, replies to getSize become a number.
TEST_F(QueryTest, TurnsRepliesIntoItemsAndCounts)
{
    // The log level belongs to the whole process and not to this test, so the old one is kept and
    // put back at the end.
    const rt::LogLevel level = rt::Log::level();
    rt::Log::setLevel(rt::LogLevel::Off);
    const auto action = adHoc();
    // Collects the event types in the order they come. Comparing the whole list shows the expected
    // event and also that no other one came with it.
    QStringList heard;
    for (const char* type : {"result", "fault", "count"})
        action->addEventListener(QString::fromLatin1(type),
                                 rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    struct Case {
        const char* reply;
        // A value of -2 marks the reply that declares an entity, where both a fault and a result
        // are accepted.
        int items; // -1: a fault
    };
    // Items are the entity elements inside data: two of them give two items. A well-formed reply
    // without data is an empty result, whereas a reply that breaks off in the middle of a tag is a
    // fault.
    const Case cases[] = {
        {"<result><data><entity><city>Harbin</city></entity><entity><city>Shanghai</city></entity></data></result>", 2},
        {"<result><other/></result>", 0},
        {"<result><data", -1},
        {"<!DOCTYPE result [<!ENTITY x \"boom\">]><result><data><entity><city>&x;</city></entity></data></result>", -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        heard.clear();
        // Every case asks anew, because the reply goes to the operation that this request has just
        // left in service->last.
        action->getContent(Value(), 0, 10);
        service->last->dispatchResult(Value(QString::fromUtf8(c.reply)));
        if (c.items == -1) {
            EXPECT_EQ(heard, QStringList{"fault"});
            continue;
        }
        if (c.items == -2) {
            // Either way no declared entity is expanded.
            const auto items = action->data().as<os::kernel::lang::Collection>();
            // No collection or an empty one yields an empty text here, which lets the check below
            // hold when the reply was refused.
            const QString text = items && items->length() > 0 ? items->getItemAt(0).get("city").toString() : QString();
            EXPECT_FALSE(text.contains(QStringLiteral("boom")));
            continue;
        }
        EXPECT_EQ(heard, QStringList{"result"});
        const auto items = action->data().as<os::kernel::lang::Collection>();
        ASSERT_TRUE(items);
        EXPECT_EQ(items->length(), c.items);
        if (c.items == 2) {
            // Index 1 is the second entity; its city element is read as a field of that name.
            EXPECT_EQ(items->getItemAt(1).get(QStringLiteral("city")).toString(), QStringLiteral("Shanghai"));
        }
    }

    heard.clear();
    action->getSize();
    // A count has to arrive as a number. It raises "count" in place of "result" and can then be
    // read from count().
    service->last->dispatchResult(Value(42));
    EXPECT_EQ(heard, QStringList{"count"});
    EXPECT_EQ(action->count(), 42);
    heard.clear();
    action->getSize();
    service->last->dispatchResult(Value(QStringLiteral("42")));
    EXPECT_TRUE(heard.isEmpty()) << "a count as text raises nothing";
    rt::Log::setLevel(level);
}

// Checks how the metadata methods turn their parameters into service arguments, with only the last
// step, the invoke, replaced.
TEST_F(QueryTest, TheMetadataServicePassesItsArgumentsThrough)
{
    using os::ui::persistence::meta::service::DbMetadataService;
    // Deriving from the real service and overriding invoke alone keeps the methods under test in
    // play.
    struct Recording : DbMetadataService {
        QStringList calls;
        Recording() : DbMetadataService(DbMetadataService::MODEL_METADATA_SERVICE) {}
        IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) override
        {
            QStringList texts;
            // A null is written as "none" so that an argument passed as null can be told from an
            // empty text and from an argument not passed.
            for (const Value& v : args)
                texts << (v.isNull() ? QStringLiteral("none") : v.toString());
            calls << name + u'(' + texts.join(u',') + u')';
            return rt::make<Operation>();
        }
    };
    const auto service = rt::make<Recording>();
    // An element with child elements turns into its indented markup, while one that holds only
    // text, as in the next call, turns into just that text.
    service->getDatabasesXML(rt::Xml::parse(QStringLiteral("<db><name>a</name></db>")));
    service->getDatabasesXML(rt::Xml::parse(QStringLiteral("<db>plain</db>")));
    service->getDatabasesXML();
    service->getColumnsXML(QStringLiteral("c"), QStringLiteral("s"), QStringLiteral("t"), QStringLiteral("x"));
    // The schema is left out but still passed as null, so the operation keeps its two arguments:
    // getDbTablesXML(c,none).
    service->getDbTablesXML(QStringLiteral("c"));
    EXPECT_EQ(service->calls,
              (QStringList{"getDatabasesXML(<db>\n  <name>a</name>\n</db>)", "getDatabasesXML(plain)",
                           "getDatabasesXML(none)", "getColumnsXML(c,s,t,x)", "getDbTablesXML(c,none)"}));
}

// The same actions without a recording service: the requests go to a running server and the
// replies come back through the event loop, so each step has to wait before it checks.
TEST_F(QueryTest, RunsPagesAndCountsAgainstTheDevelopmentServer)
{
    devserver::DevServer server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    // The address is known once the server has started, and it must be set before the first
    // request goes out.
    setServer(Value(server.baseUrl()));

    const QueryPtr query = read(QStringLiteral(
        "<query classification=\"query\" domain=\"vesk\" category=\"/sales/\" name=\"byCity\" dataSource=\"vesk\"/>"));
    const auto action = std::dynamic_pointer_cast<QueryAction>(query->action());
    QStringList heard;
    for (const char* type : {"result", "fault", "count"})
        action->addEventListener(QString::fromLatin1(type),
                                 rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    const Value north = record({{"${region}", Value("north")}});
    // Asks for two rows from offset 2, so the first item shown is the third row for north, the one
    // of 2026-03.
    action->getContent(north, 2, 2);
    ASSERT_TRUE(devservertest::waitUntil([&] { return !heard.isEmpty(); }));
    // A fault would end the wait as well, so the kind of event is checked before the items are
    // read.
    ASSERT_EQ(heard, QStringList{"result"});
    const auto items = action->data().as<os::kernel::lang::Collection>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->length(), 2);
    EXPECT_EQ(items->getItemAt(0).get(QStringLiteral("region")).toString(), QStringLiteral("north"));
    EXPECT_EQ(items->getItemAt(0).get(QStringLiteral("month")).toString(), QStringLiteral("2026-03"));

    // Without this the wait below would end at once on the event heard before.
    heard.clear();
    action->getSize(north);
    ASSERT_TRUE(devservertest::waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QStringList{"count"});
    // The count is that of all rows for north, not of the page of two fetched above.
    EXPECT_EQ(action->count(), 10);

    // An ad hoc action whose command the server does not accept. The client sends it like any
    // other, and the refusal comes back as a fault event.
    const auto unlisted = rt::make<QueryAction>();
    unlisted->setDataSource(QStringLiteral("vesk"));
    unlisted->setQueryType(Query::SQL);
    unlisted->setCommand(QStringLiteral("DELETE FROM sales"));
    QStringList faults;
    unlisted->addEventListener(QStringLiteral("fault"),
                               rt::Listener::function([&faults](const rt::EventPtr& e) { faults << e->type(); }));
    unlisted->getContent();
    ASSERT_TRUE(devservertest::waitUntil([&] { return !faults.isEmpty(); }));
    // The server has recorded the call, which shows that the fault is its answer and was not
    // raised before sending.
    EXPECT_EQ(server.queries().calls().last(), QStringLiteral("findQueryXML:vesk"));
}

} // namespace
