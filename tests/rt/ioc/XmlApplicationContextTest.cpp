/*
 * Drives the container from XML text or a location through load() to the objects it hands out.
 * Configurations are added first, load() reads them and reports by one event, and getObject() then
 * builds objects on demand. The fixture records event types and error text, and a static counter
 * shows when instances are made. Expectations are checked straight after load(), without running
 * an event loop, so a load must be finished when the call returns.
 */
#include "rt/ioc/XmlApplicationContext.h"

#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/ioc/ObjectDefinitionNotFoundError.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

using rt::ioc::XmlApplicationContext;

// A class the documents below name; it counts the instances made.
class Gadget : public rt::Object {
    RT_OBJECT
public:
    // Shared by all tests in the process, so the fixture sets it back to zero. Widgets count too,
    // since they run this constructor.
    static inline int made = 0;
    explicit Gadget(rt::Value arg = {}) : constructorArg(std::move(arg)) { ++made; }

    rt::Value constructorArg;
    QString label;
    int size = 0;
    rt::Value table;
    rt::Value partner;
};

class Widget : public Gadget {
    RT_OBJECT
};

RT_DEFINE_CLASS(Gadget, "test.ioc::Gadget", b)
{
    // Fields are declared by name so that `property` elements can reach them. The factory passes
    // on just the first constructor argument; with none, constructorArg stays undefined.
    b.base<rt::Object>()
        .field("label", &Gadget::label)
        .field("size", &Gadget::size)
        .field("table", &Gadget::table)
        .field("partner", &Gadget::partner)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<Gadget>(args.empty() ? rt::Value() : args[0]);
        });
}

RT_DEFINE_CLASS(Widget, "test.ioc::Widget", b)
{
    b.base<Gadget>();
}

QString document(const QString& objects)
{
    // Lazy init is what keeps load() from building objects; the check that none were made after
    // loading depends on it.
    return QStringLiteral("<objects xmlns=\"urn:rt:ioc:objects\" default-lazy-init=\"true\">%1</objects>").arg(objects);
}

struct Container : ::testing::Test {
    void SetUp() override
    {
        // Documents name classes by text, so these must be registered before an object is asked
        // for.
        rt::registerClasses<Gadget, Widget>();
        Gadget::made = 0;
        for (const QString& type :
             {QStringLiteral("complete"), QStringLiteral("ioError"), QStringLiteral("securityError")})
            context->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                          // Each outcome is appended, so a test comparing the
                                          // whole list also proves that no second event arrived.
                                          events.append(e->type());
                                          if (auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(e))
                                              errorText = error->text();
                                      }));
    }

    std::shared_ptr<XmlApplicationContext> context = rt::make<XmlApplicationContext>();
    QStringList events;
    QString errorText;
};

// Mixes the accepted spellings: a class name with a dot or with "::", a value as attribute or as
// nested element. "tabled" refers to "plain" and has an entry with an empty key; "missing" names a
// class that is not registered, which must not stop the load.
const QString kGadgets = document(QStringLiteral(
    "<object id=\"plain\" class=\"test.ioc.Gadget\">"
    "  <property name=\"label\" value=\"A\"/><property name=\"size\"><value>42</value></property>"
    "</object>"
    "<object id=\"tabled\" class=\"test.ioc::Gadget\">"
    "  <property name=\"table\"><dictionary><entry key=\"k\" value=\"v\"/><entry key=\"\" value=\"e\"/></dictionary>"
    "  </property><property name=\"partner\" ref=\"plain\"/>"
    "</object>"
    "<object id=\"widget\" class=\"test.ioc.Widget\"/>"
    "<object id=\"missing\" class=\"test.ioc.NoSuchClass\"/>"));

TEST_F(Container, KnowsNoDefinitionUntilLoadedAndMakesNothingWhileLoading)
{
    context->addConfig(kGadgets);
    // Adding a configuration only queues it: before load() a lookup throws, while containsObject()
    // merely answers false.
    EXPECT_THROW(context->getObject(QStringLiteral("plain")), rt::ioc::ObjectDefinitionNotFoundError);
    EXPECT_FALSE(context->containsObject(QStringLiteral("plain")));

    context->load();
    EXPECT_EQ(events, QStringList{QStringLiteral("complete")});
    EXPECT_EQ(Gadget::made, 0);
    // Names come in document order, and "missing" is among them because its class is not resolved
    // during loading.
    EXPECT_EQ(context->objectDefinitionNames(), (QStringList{QStringLiteral("plain"), QStringLiteral("tabled"),
                                                             QStringLiteral("widget"), QStringLiteral("missing")}));
    try {
        context->getObject(QStringLiteral("nothing"));
        FAIL() << "an unknown id was answered";
    } catch (const rt::ioc::ObjectDefinitionNotFoundError& e) {
        EXPECT_EQ(e.objectName(), QStringLiteral("nothing"));
    }
}

TEST_F(Container, MakesEachObjectOnceWithItsPropertiesSet)
{
    context->addConfig(kGadgets);
    context->load();

    // "tabled" is asked for first, so "plain" can only come into being through the reference. The
    // extra argument reaches the constructor by way of the factory.
    const auto tabled = context->getObject(QStringLiteral("tabled"), {QStringLiteral("arg")}).as<Gadget>();
    ASSERT_TRUE(tabled);
    EXPECT_EQ(tabled->constructorArg.toString(), QStringLiteral("arg"));
    const auto table = tabled->table.as<rt::Dictionary>();
    ASSERT_TRUE(table);
    // Two entries: the empty key is a key like any other and is not dropped.
    EXPECT_EQ(table->size(), 2);
    EXPECT_EQ(table->get(QStringLiteral("k")).toString(), QStringLiteral("v"));
    EXPECT_EQ(table->get(QStringLiteral("")).toString(), QStringLiteral("e"));

    // The reference made the other singleton, with its texts converted by the declared types.
    const auto plain = tabled->partner.as<Gadget>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->label, QStringLiteral("A"));
    EXPECT_EQ(plain->size, 42);
    // Two made, "tabled" and "plain". The lookups that follow return the same addresses and leave
    // the count at 2.
    EXPECT_EQ(Gadget::made, 2);
    EXPECT_EQ(context->getObject(QStringLiteral("plain")).objectPtr(), plain.get());
    EXPECT_EQ(context->getObject(QStringLiteral("tabled")).objectPtr(), tabled.get());
    EXPECT_EQ(Gadget::made, 2);
}

TEST_F(Container, AClassThatDoesNotResolveFailsWhenAskedForAndIsAskedAgainLater)
{
    context->addConfig(kGadgets);
    context->load();
    EXPECT_THROW(context->getObject(QStringLiteral("missing")), rt::ClassNotFoundError);
    // The second request must fail in the same way, so the first failure may not be remembered as
    // an object or as one still being built.
    EXPECT_THROW(context->getObject(QStringLiteral("missing")), rt::ClassNotFoundError);
    // Left out of type queries rather than failing them.
    EXPECT_EQ(context->getObjectNamesForType(Gadget::staticClass()),
              (QStringList{QStringLiteral("plain"), QStringLiteral("tabled"), QStringLiteral("widget")}));
    // The Widget query leaves out gadgets, whereas the Gadget query above includes "widget", as a
    // subclass instance is also a Gadget.
    EXPECT_EQ(context->getObjectNamesForType(Widget::staticClass()), QStringList{QStringLiteral("widget")});
}

TEST_F(Container, ALaterDefinitionReplacesAnEarlierOne)
{
    context->addConfig(kGadgets);
    context->load();
    // Fetched before the second load so that an instance of the old definition exists; after the
    // reload the container must stop handing it out.
    const rt::Value first = context->getObject(QStringLiteral("plain"));
    context->addConfig(document(QStringLiteral("<object id=\"plain\" class=\"test.ioc.Widget\"/>")));
    context->load();
    // The id is replaced in place and not listed twice.
    EXPECT_EQ(context->objectDefinitionNames().count(QStringLiteral("plain")), 1);
    EXPECT_TRUE(context->getObject(QStringLiteral("plain")).is<Widget>());
    EXPECT_NE(context->getObject(QStringLiteral("plain")).objectPtr(), first.objectPtr());
}

TEST_F(Container, AnObjectThatNeedsItselfFailsInsteadOfRecursing)
{
    // Asking for "a" needs "b", which needs "a" again while it is still unfinished; that second
    // request is what throws.
    context->addConfig(document(
        QStringLiteral("<object id=\"a\" class=\"test.ioc.Gadget\"><property name=\"partner\" ref=\"b\"/></object>"
                       "<object id=\"b\" class=\"test.ioc.Gadget\"><property name=\"partner\" ref=\"a\"/></object>")));
    context->load();
    EXPECT_THROW(context->getObject(QStringLiteral("a")), rt::IllegalOperationError);
    // Starting from the other end fails too, so the first failure left no half-built "b" to be
    // returned.
    EXPECT_THROW(context->getObject(QStringLiteral("b")), rt::IllegalOperationError);
}

TEST_F(Container, ReadsLocalFilesAndResources)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(document(QStringLiteral("<object id=\"fromFile\" class=\"test.ioc.Gadget\"/>")).toUtf8());
    // Closing flushes the text to disk before the container opens the file by name; the file
    // itself lasts until the QTemporaryFile is destroyed.
    file.close();

    context->addConfigLocation(file.fileName());
    context->load();
    EXPECT_EQ(events, QStringList{QStringLiteral("complete")});
    EXPECT_TRUE(context->containsObject(QStringLiteral("fromFile")));
}

// One way for a load to fail: a bad location or a bad text, with the event type it must end in.
struct FailedLoad {
    const char* name;
    const char* location; // null: the text below
    const char* text;
    const char* event;
};

class ContainerFailure : public Container, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(ContainerFailure, EndsInAnErrorEventAndRegistersNothing)
{
    const FailedLoad& c = GetParam();
    // A valid configuration goes in ahead of the bad one, so the empty name list at the end shows
    // that a failure discards the good definitions as well.
    context->addConfig(kGadgets);
    if (c.location)
        context->addConfigLocation(QString::fromUtf8(c.location));
    else
        context->addConfig(QString::fromUtf8(c.text));
    context->load();
    // Exactly one event: a failed load does not also report "complete".
    EXPECT_EQ(events, QStringList{QString::fromUtf8(c.event)});
    EXPECT_FALSE(errorText.isEmpty());
    EXPECT_TRUE(context->objectDefinitionNames().isEmpty());
}

// A remote address ends in securityError and the other rows in ioError, including well-formed XML
// of the wrong shape. The lambda turns `name` into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Loads, ContainerFailure,
    ::testing::Values(FailedLoad{"MissingFile", "/nonexistent/definitions.xml", nullptr, "ioError"},
                      FailedLoad{"MissingResource", ":/nonexistent.xml", nullptr, "ioError"},
                      FailedLoad{"RemoteAddress", "http://example.com/definitions.xml", nullptr, "securityError"},
                      FailedLoad{"NotXml", nullptr, "<objects><object", "ioError"},
                      FailedLoad{"OtherRoot", nullptr, "<beans/>", "ioError"},
                      FailedLoad{"ObjectWithoutClass", nullptr, "<objects><object id=\"x\"/></objects>", "ioError"},
                      FailedLoad{"PropertyWithoutValue", nullptr,
                                 "<objects><object id=\"x\" class=\"C\"><property name=\"p\"/></object></objects>",
                                 "ioError"}),
    [](const ::testing::TestParamInfo<FailedLoad>& info) { return std::string(info.param.name); });

} // namespace
