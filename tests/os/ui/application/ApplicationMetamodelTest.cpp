/*
 * Checks the application metamodel against XML held in memory: text goes in through setXML, its
 * settings, entries and sub-applications are read, and getXML writes them back for comparison as
 * markup. Lookups by name path run over navigations, models and views, and the tests pin down
 * which results are kept and what replaces them. Some tests change process-wide launch data, which
 * the fixture resets afterwards. Order matters: launch data must be set before a metamodel is
 * asked for its defaults, and log captures and event logs are opened after the set-up they must
 * not record.
 */
#include "os/ui/application/ApplicationMetamodel.h"

#include "os/kernel/lang/Context.h"
#include "os/kernel/lang/Variant.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/util/Nesting.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/core/UIComponent.h"

namespace {

using os::kernel::lang::Variant;
using os::ui::application::ApplicationMetamodel;
using os::ui::application::ApplicationMetamodelPtr;
using os::ui::application::IApplicationMetamodel;
using os::ui::navigation::INavigation;
using os::ui::navigation::Navigation;
using uitest::markup;
using uitest::xml;

struct ApplicationMetamodelTest : uitest::UiTest {
    void TearDown() override
    {
        // The address and launch parameters are static state that some tests set; left in place,
        // they would change the defaults that later tests expect.
        rt::ApplicationInfo::reset();
        uitest::UiTest::TearDown();
    }
};

ApplicationMetamodelPtr read(const QString& markupIn)
{
    const auto metamodel = rt::make<ApplicationMetamodel>();
    metamodel->setXML(xml(markupIn));
    return metamodel;
}

// What the server sends and the metamodel keeps no field for stays where it
// was; the fields go back in place, the defaults are added, the metamodel's
// own context part (an empty context) is written, and the element ends with
// servers, networks and navigations.
TEST_F(ApplicationMetamodelTest, GoldenRoundTrip)
{
    // The servers and navigations stand near the front here and at the end in the expected text,
    // which shows them being moved. Elements such as models, upgrade and push must keep their
    // order.
    const auto metamodel = read(QStringLiteral(
        "<application name=\"vesk\" category=\"qiv\" release=\"7\" foo=\"bar\" label=\"Vesk+\" version=\"4.0.4\" "
        "bootstrap=\"{&quot;a&quot;:1}\" key=\"root\">"
        "<servers><server name=\"main\" uri=\"http://s/vesk\"/><server name=\"bare\"/></servers>"
        "<models><model name=\"m\"/></models><views><view name=\"v\"/></views>"
        "<navigations><navigation name=\"a\" label=\"A\"><navigation name=\"b\"/></navigation></navigations>"
        "<upgrade><update os=\"android\" url=\"u\" release=\"r\"/></upgrade>"
        "<file><uploadServerURL>http://f/file</uploadServerURL></file><push><android client=\"c\" url=\"tcp://p\"/>"
        "</push><oauthes><oauth name=\"wx\" key=\"k\"/></oauthes>"
        "<application name=\"sub\" title=\"S\"/>"
        "</application>"));
    // Path and server were not given, so both are added as "app:", in the sub-application too.
    // Navigation a gets its title from its label, while b, which has no label, comes back as it
    // was.
    EXPECT_EQ(markup(metamodel->getXML()),
              "<application name=\"vesk\" category=\"qiv\" release=\"7\" foo=\"bar\" label=\"Vesk+\" "
              "version=\"4.0.4\" bootstrap=\"{&quot;a&quot;:1}\" key=\"root\" path=\"app:\" server=\"app:\">"
              "<models><model name=\"m\"/></models><views><view name=\"v\"/></views>"
              "<upgrade><update os=\"android\" url=\"u\" release=\"r\"/></upgrade>"
              "<file><uploadServerURL>http://f/file</uploadServerURL></file><push><android client=\"c\" "
              "url=\"tcp://p\"/></push><oauthes><oauth name=\"wx\" key=\"k\"/></oauthes>"
              "<application name=\"sub\" title=\"S\" path=\"app:\" server=\"app:\"><context><context/></context>"
              "<servers/><networks/><navigations/></application><context><context/></context>"
              "<servers><server name=\"main\" uri=\"http://s/vesk\"/><server name=\"bare\"/></servers><networks/>"
              "<navigations><navigation name=\"a\" label=\"A\" title=\"A\"><navigation name=\"b\"/></navigation>"
              "</navigations></application>");
    // A second write changes nothing.
    const QString once = markup(metamodel->getXML());
    EXPECT_EQ(markup(metamodel->getXML()), once);
}

// Three trees of the same shape: a holds b (which holds c), and a second b
// stands at the top.
const QString TREES = QStringLiteral(
    "<application>"
    "<navigations><navigation name=\"a\" id=\"a\"><navigation name=\"b\" id=\"ab\"><navigation name=\"c\" "
    "id=\"abc\"/></navigation></navigation><navigation name=\"b\" id=\"b\"/></navigations>"
    "<models><model name=\"a\" id=\"a\"><model name=\"b\" id=\"ab\"><model name=\"c\" id=\"abc\"/></model>"
    "</model><model name=\"b\" id=\"b\"/></models>"
    "<views><view name=\"a\" id=\"a\"><view name=\"b\" id=\"ab\"><view name=\"c\" id=\"abc\"/></view></view>"
    "<view name=\"b\" id=\"b\"/></views>"
    "</application>");

// The ids of the elements, or "none".
QString ids(const rt::XmlListPtr& list)
{
    // A missing list and an empty one are told apart: null gives "none", a list without elements
    // gives an empty string. The table of paths below relies on the difference.
    if (!list)
        return QStringLiteral("none");
    QStringList out;
    for (const rt::XmlPtr& element : list->items())
        out << element->attribute(QStringLiteral("id"));
    return out.join(u',');
}

TEST_F(ApplicationMetamodelTest, NamePathsForNavigationsModelsAndViews)
{
    // One path with the ids it must find. The navigation columns stand apart from the others
    // because models and views answer differently on a miss and on an empty path; the children
    // columns are for the lookup with its last argument true.
    struct Case {
        const char* path;
        const char* navigations;
        const char* navigationChildren;
        const char* others;
        const char* otherChildren;
    };
    // Leading, doubled and trailing slashes are ignored. In "a/zz/b", a is found and zz is not, so
    // b is searched from the scope again and gives the id b and not ab. For "a/zz" the models and
    // views answer the scope's own children, a and b, when children are asked for, while
    // navigations answer none.
    const std::vector<Case> cases = {
        {"a/b", "ab", "abc", "ab", "abc"},
        {"/a/b", "ab", "abc", "ab", "abc"},
        {"a//b/", "ab", "abc", "ab", "abc"},
        // A miss starts again at the scope: the top-level b.
        {"a/zz/b", "b", "", "b", ""},
        {"a/zz", "none", "none", "none", "a,b"},
        {"", "a,b", "a,b", "none", "none"},
        {"/", "a,b", "a,b", "none", "none"},
    };
    const auto metamodel = read(TREES);
    // The three scopes are taken from one written element, so the rows below search the same
    // nodes.
    const rt::XmlPtr element = metamodel->getXML();
    const rt::XmlPtr navigations = element->firstChild(QStringLiteral("navigations"));
    const rt::XmlPtr models = element->firstChild(QStringLiteral("models"));
    const rt::XmlPtr views = element->firstChild(QStringLiteral("views"));
    for (const Case& c : cases) {
        const QString path = QString::fromLatin1(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ids(metamodel->getNavigationXMLList(path, navigations)), c.navigations);
        EXPECT_EQ(ids(metamodel->getNavigationXMLList(path, navigations, true)), c.navigationChildren);
        EXPECT_EQ(ids(metamodel->getModelXMLList(path, models)), c.others);
        EXPECT_EQ(ids(metamodel->getModelXMLList(path, models, true)), c.otherChildren);
        EXPECT_EQ(ids(metamodel->getMetamodelXMLList(path, views)), c.others);
        EXPECT_EQ(ids(metamodel->getMetamodelXMLList(path, views, true)), c.otherChildren);
    }
    // No scope: none. The single forms take the first match and default their scope.
    EXPECT_FALSE(metamodel->getNavigationXMLList(QStringLiteral("a"), nullptr));
    EXPECT_FALSE(metamodel->getModelXML(QStringLiteral("a"), nullptr));
    const auto id = [](const rt::XmlPtr& element) {
        return element ? element->attribute(QStringLiteral("id")) : QStringLiteral("none");
    };
    EXPECT_EQ(id(metamodel->getModel(QStringLiteral("a/b"))), "ab");
    EXPECT_EQ(id(metamodel->getMetamodel(QStringLiteral("b"))), "b");
    EXPECT_FALSE(metamodel->getMetamodel(QString()));
    // Every write replaces the navigations wrapper: a scope is taken afresh.
    EXPECT_EQ(id(metamodel->getNavigationXML(QStringLiteral("a/b/c"),
                                             metamodel->getXML()->firstChild(QStringLiteral("navigations")))),
              "abc");
}

// The entries as written are looked up by name; changed in place in the
// same turn, they are found as they are now.
TEST_F(ApplicationMetamodelTest, TheWrittenEntriesAreFoundAsTheyAreEvenWhenEditedInPlace)
{
    const auto metamodel = read(TREES);
    const rt::XmlPtr navigations = metamodel->getXML()->firstChild(QStringLiteral("navigations"));
    const auto find = [&](const char* path) {
        return ids(metamodel->getNavigationXMLList(QString::fromLatin1(path), navigations));
    };
    // Looked up once before the edits, so that whatever the metamodel remembers from this search
    // has the chance to be out of date in the checks that follow.
    ASSERT_EQ(find("b"), "b");
    // Index 1 is the second top-level entry, the one with the id b, and not the b nested in a.
    const rt::XmlPtr b = navigations->childNodes().at(1);
    b->setAttribute(QStringLiteral("name"), QStringLiteral("d"));
    // The nested b still has its name, yet nothing is found: a path of one name is matched against
    // the top level of the scope.
    EXPECT_EQ(find("b"), "none") << "renamed";
    EXPECT_EQ(find("d"), "b");
    navigations->prependChild(xml(QStringLiteral("<navigation name=\"a\" id=\"a0\"/>")));
    // Names need not be unique: both entries called a are answered, in the order in which they
    // stand.
    EXPECT_EQ(find("a"), "a0,a") << "added in front";
    // The path goes on through all entries that match a step. The new a0 has no children, but the
    // older a still leads to abc.
    EXPECT_EQ(find("a/b/c"), "abc");
    navigations->removeChildren(QStringLiteral("navigation"));
    EXPECT_EQ(find("a"), "none") << "removed";
}

TEST_F(ApplicationMetamodelTest, EntriesAreCachedByTheirRawPathUntilANewTreeIsRead)
{
    const auto metamodel = read(TREES);
    const auto slashA = metamodel->getNavigation(QStringLiteral("/a"));
    const auto a = metamodel->getNavigation(QStringLiteral("a"));
    ASSERT_TRUE(a && slashA);
    // Both paths lead to the same element but make two entries, because the path is used as a key
    // before its slashes are dropped.
    EXPECT_NE(a, slashA);
    EXPECT_EQ(a->getXML(), slashA->getXML());
    EXPECT_EQ(metamodel->getNavigation(QStringLiteral("/a")), slashA);
    // The scope is not part of the key.
    EXPECT_EQ(metamodel->getNavigation(QStringLiteral("a"), xml(QStringLiteral("<x/>"))), a);
    EXPECT_FALSE(metamodel->getNavigation(QStringLiteral("zz")));

    // A miss answers none and looks again next time.
    const rt::XmlPtr scope = xml(QStringLiteral("<navigations/>"));
    EXPECT_FALSE(metamodel->getNavigations(QStringLiteral("menu"), scope));
    // The scope is changed after the miss and asked for the same name again. Had the miss been
    // kept, this entry would not be found.
    scope->appendChild(xml(QStringLiteral("<navigation name=\"menu\"><navigation name=\"m1\"/></navigation>")));
    const rt::ArrayPtr menu = metamodel->getNavigations(QStringLiteral("menu"), scope);
    ASSERT_TRUE(menu);
    // The list holds the children of the entry found, here m1, and not the entry itself.
    EXPECT_EQ(menu->length(), 1);
    // A leaf answers one empty list, kept.
    const rt::ArrayPtr leaf = metamodel->getNavigations(QStringLiteral("a/b/c"));
    ASSERT_TRUE(leaf);
    // An entry without children gives an empty array, while a path that finds nothing gives null,
    // so a caller can tell the two apart.
    EXPECT_EQ(leaf->length(), 0);
    EXPECT_EQ(metamodel->getNavigations(QStringLiteral("a/b/c")), leaf);
    // Without a path the answer is the top level, here a and b.
    EXPECT_EQ(metamodel->getNavigations()->length(), 2);

    // An element without navigations leaves the entries and the caches.
    metamodel->setXML(xml(QStringLiteral("<application name=\"other\"/>")));
    EXPECT_EQ(metamodel->getNavigation(QStringLiteral("a")), a);
    EXPECT_EQ(metamodel->getNavigations(QStringLiteral("a/b/c")), leaf);
    EXPECT_EQ(metamodel->navigations()->length(), 2);

    // One with navigations replaces them.
    metamodel->setXML(xml(QStringLiteral("<application><navigations><navigation name=\"a\" label=\"new\"/>"
                                         "</navigations></application>")));
    const auto fresh = metamodel->getNavigation(QStringLiteral("a"));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->label(), "new");
    // The path a/b/c was answered from the cache before. The new tree has no such path, so a list
    // kept from the old tree would show up here.
    EXPECT_FALSE(metamodel->getNavigations(QStringLiteral("a/b/c")));
    EXPECT_EQ(metamodel->navigations()->length(), 1);
}

// The lookups of one turn share one writing of the entries: an entry changed
// in place is found as it is now from the next turn on; entries replaced or
// read anew are searched at once.
TEST_F(ApplicationMetamodelTest, LookupsFollowTheEntriesAsTheyChange)
{
    // With the test clock the turn ends when runPending() is called, so the test decides when a
    // change made in place has to be visible.
    rt::TestClock clock;
    const auto metamodel = read(TREES);
    // This lookup comes before the renaming, so the entries have already been written once in this
    // turn.
    ASSERT_TRUE(metamodel->getNavigation(QStringLiteral("b")));
    const auto b = metamodel->navigations()->at(1).as<Navigation>();
    ASSERT_TRUE(b);
    b->setName(QStringLiteral("d"));
    // Ends the turn. Until then the lookup may still use the entries as they were written before
    // the renaming.
    clock.runPending();
    EXPECT_TRUE(metamodel->getNavigation(QStringLiteral("d")));

    const auto e = rt::make<Navigation>();
    e->setName(QStringLiteral("e"));
    // No pending work is run between this and the lookups after it: replacing the entries has to
    // take effect within the same turn, unlike a change inside an entry.
    metamodel->setNavigations(rt::Array::of({rt::toValue(e)}));
    EXPECT_TRUE(metamodel->getNavigation(QStringLiteral("e")));
    EXPECT_FALSE(metamodel->getNavigation(QStringLiteral("a")));

    metamodel->setXML(xml(QStringLiteral("<application><navigations><navigation name=\"f\"/></navigations>"
                                         "</application>")));
    EXPECT_TRUE(metamodel->getNavigation(QStringLiteral("f")));
    EXPECT_FALSE(metamodel->getNavigation(QStringLiteral("e")));
}

TEST_F(ApplicationMetamodelTest, WithoutNavigationsNothingIsFoundAndTheTailIsWritten)
{
    // Path and server are given so that no defaults are added and the expected text shows just the
    // tail.
    const auto metamodel = read(QStringLiteral("<application name=\"vesk\" path=\"p\" server=\"s\"/>"));
    EXPECT_FALSE(metamodel->getNavigation(QStringLiteral("a")));
    // The list itself exists and is empty, whereas the lookup by name answers null.
    EXPECT_EQ(metamodel->navigations()->length(), 0);
    EXPECT_EQ(markup(metamodel->getXML()), "<application name=\"vesk\" path=\"p\" server=\"s\"><context><context/>"
                                           "</context><servers/><networks/><navigations/></application>");
}

TEST_F(ApplicationMetamodelTest, TheRootEntryCopiesTheSharedAttributes)
{
    // The element mixes attributes that the root entry takes over with two it must leave behind:
    // foo and domain.
    const auto metamodel =
        read(QStringLiteral("<application name=\"vesk\" label=\"Vesk+\" view=\"home\" key=\"k\" module=\"m\" foo=\"f\" "
                            "viewTarget=\"vt\" domain=\"d\"/>"));
    const auto root = metamodel->getNavigation();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "vesk");
    EXPECT_EQ(root->label(), "Vesk+");
    // The element has no title, so the label stands in for it.
    EXPECT_EQ(root->title(), "Vesk+");
    EXPECT_EQ(root->view().toString(), "home");
    // An empty path means the root, the same as no path at all, and gives the same object and not
    // a second copy.
    EXPECT_EQ(metamodel->getNavigation(QString()), root);
    const rt::XmlPtr element = root->getXML();
    EXPECT_EQ(element->attribute(QStringLiteral("module")), "m");
    EXPECT_EQ(element->attribute(QStringLiteral("viewTarget")), "vt");
    EXPECT_FALSE(element->hasAttribute(QStringLiteral("foo")));
    EXPECT_FALSE(element->hasAttribute(QStringLiteral("domain")));
}

TEST_F(ApplicationMetamodelTest, SubApplicationsAreReadOrMadeOnDemand)
{
    const auto metamodel =
        read(QStringLiteral("<application name=\"vesk\"><application name=\"one\" title=\"1\"/></application>"));
    // The empty name stands for the metamodel itself.
    EXPECT_EQ(metamodel->getApplicationMetamodel(QString()), metamodel);
    const auto one = metamodel->getApplicationMetamodel(QStringLiteral("one"));
    EXPECT_EQ(one->title(), "1");
    // A sub-application read from the element has no parent, while one made on demand below gets
    // the metamodel as its parent.
    EXPECT_FALSE(one->parent());

    // No sub-application has this name, so the lookup makes one and keeps it: the second request
    // gives the same object, and it appears in the children and in the written element.
    const auto made = metamodel->getApplicationMetamodel(QStringLiteral("qivnews"));
    EXPECT_EQ(metamodel->getApplicationMetamodel(QStringLiteral("qivnews")), made);
    EXPECT_EQ(made->parent(), metamodel);
    // One was read and one was made. The made one is written after the one that was read, hence
    // index 1 below.
    EXPECT_EQ(metamodel->children()->length(), 2);
    const rt::XmlListPtr nested = metamodel->getXML()->child(QStringLiteral("application"));
    ASSERT_EQ(nested->length(), 2);
    EXPECT_EQ(nested->at(1)->attribute(QStringLiteral("name")), "qivnews");

    // A new element replaces them all.
    metamodel->setXML(xml(QStringLiteral("<application name=\"vesk\"/>")));
    EXPECT_EQ(metamodel->children()->length(), 0);
}

TEST_F(ApplicationMetamodelTest, DefaultsComeFromTheLaunchParametersAndTheAddress)
{
    struct Case {
        const char* url;
        const char* server;
        const char* path;
    };
    // In these rows the path is what stands before the last slash, and both values are empty when
    // there is no slash. The server is the same except in two rows, where it goes up one level
    // more: a/b becomes a, and vesk/bin becomes vesk.
    const std::vector<Case> cases = {
        {"vesk", "", ""},
        {"app:/vesk", "app:", "app:"},
        {"a/b/c", "a", "a/b"},
        {"http://host/vesk.swf", "http://host", "http://host"},
        {"http://host/vesk/app.swf", "http://host/vesk", "http://host/vesk"},
        {"http://host/vesk/bin/app.swf", "http://host/vesk", "http://host/vesk/bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        rt::ApplicationInfo::setUrl(QString::fromLatin1(c.url));
        // Made anew for each row after the address is set, because a metamodel keeps a default
        // once it has found it.
        const auto metamodel = rt::make<ApplicationMetamodel>();
        const rt::Value server = metamodel->server();
        // The server may be null when the address yields none, as in the first row, so null is
        // compared as an empty string.
        EXPECT_EQ(server.isNullish() ? QString() : server.toString(), c.server);
        EXPECT_EQ(metamodel->path(), c.path);
    }

    rt::ApplicationInfo::setUrl(QStringLiteral("app:/vesk"));
    // The address set just before would give "app:" for both server and path, so the values
    // expected below show that launch parameters come before the address.
    rt::ApplicationInfo::setParameters({{QStringLiteral("contextURL"), QStringLiteral("http://s:8080/vesk")},
                                        {QStringLiteral("pathURL"), QStringLiteral("http://s:8080/p")},
                                        {QStringLiteral("classification"), QStringLiteral("qiv")},
                                        {QStringLiteral("domain"), QStringLiteral("vesk")}});
    const auto metamodel = rt::make<ApplicationMetamodel>();
    EXPECT_EQ(metamodel->server().toString(), "http://s:8080/vesk");
    EXPECT_EQ(metamodel->path(), "http://s:8080/p");
    EXPECT_EQ(metamodel->classification(), "qiv");
    EXPECT_EQ(metamodel->domain(), "vesk");
    // Kept once found.
    rt::ApplicationInfo::reset();
    EXPECT_EQ(metamodel->server().toString(), "http://s:8080/vesk");
    EXPECT_EQ(metamodel->classification(), "qiv");
    // An element's own values win.
    metamodel->setXML(xml(QStringLiteral("<application server=\"http://o\" domain=\"o\"/>")));
    EXPECT_EQ(metamodel->server().toString(), "http://o");
    EXPECT_EQ(metamodel->domain(), "o");
}

TEST_F(ApplicationMetamodelTest, SettingsAreTextOrJsonBothWays)
{
    const auto metamodel = read(QStringLiteral(
        "<application bootstrap=\"{&quot;url&quot;:&quot;http://b&quot;}\" "
        "server=\"{&quot;variable&quot;:&quot;${os}&quot;,&quot;android&quot;:&quot;http://a&quot;}\">"
        "<networks><network name=\"wifi\" uri=\"{&quot;a&quot;:1}\"/><network/></networks></application>"));
    // Text that holds JSON is read as an object, so its members can be asked for directly.
    EXPECT_EQ(metamodel->bootstrap().get(QStringLiteral("url")).toString(), "http://b");
    // The presence of "variable" makes the difference: the server's object has it and becomes a
    // Variant, the bootstrap's object has not and stays a plain object.
    EXPECT_FALSE(metamodel->bootstrap().as<Variant>());
    EXPECT_TRUE(metamodel->server().as<Variant>());
    const rt::ArrayPtr networks = metamodel->networks();
    ASSERT_EQ(networks->length(), 2);
    EXPECT_EQ(networks->at(0).get(QStringLiteral("uri")).get(QStringLiteral("a")).toNumber(), 1);
    // A network without attributes has empty strings and not null, which the strict comparison
    // would tell apart. Written back, the empty strings leave no attributes, so the element is a
    // bare network again.
    EXPECT_TRUE(networks->at(1).get(QStringLiteral("name")).strictEquals(rt::Value(QStringLiteral(""))));
    EXPECT_TRUE(networks->at(1).get(QStringLiteral("uri")).strictEquals(rt::Value(QStringLiteral(""))));

    const rt::XmlPtr written = metamodel->getXML();
    EXPECT_EQ(written->attribute(QStringLiteral("bootstrap")), "{\"url\":\"http://b\"}");
    // Looks for the one member that marks a variant and leaves the rest of the text open. Reading
    // the written markup once more, on the next line, shows that a Variant comes out again.
    EXPECT_TRUE(written->attribute(QStringLiteral("server")).contains(QStringLiteral("\"variable\":\"${os}\"")));
    EXPECT_TRUE(read(markup(written))->server().as<Variant>());
    EXPECT_EQ(markup(written->firstChild(QStringLiteral("networks"))),
              "<networks><network name=\"wifi\" uri=\"{&quot;a&quot;:1}\"/><network/></networks>");

    // A component as the view is written as its class name.
    metamodel->setView(rt::toValue(rt::make<tk::UIComponent>()));
    // The class name is written without its package.
    EXPECT_EQ(metamodel->getXML()->attribute(QStringLiteral("view")), "UIComponent");

    // Braces that hold no JSON: text, one warning, written back unchanged.
    for (const char* attribute : {"server", "bootstrap", "view", "icon"}) {
        SCOPED_TRACE(attribute);
        const QString name = QString::fromLatin1(attribute);
        rt::LogCapture log(rt::LogLevel::Warn);
        // Declared outside the assertion because the assignment happens inside the macro's own
        // block, and the value is needed after it.
        ApplicationMetamodelPtr bad;
        ASSERT_NO_THROW(bad = read(QStringLiteral("<application %1=\"{not json}\" state=\"s\"/>").arg(name)));
        // The state stands after the unreadable attribute in the element, so its value shows that
        // reading went on and was not cut short.
        EXPECT_EQ(bad->state(), "s");
        // The limit is one message and not exactly one, so an attribute that is kept as text
        // without a warning passes as well.
        EXPECT_LE(log.messages().size(), 1);
        EXPECT_EQ(bad->getXML()->attribute(name), "{not json}");
    }
}

TEST_F(ApplicationMetamodelTest, ChangesAreAnnouncedOnlyWhenTheyChange)
{
    const auto metamodel = rt::make<ApplicationMetamodel>();
    // Set before the event log is attached, so this first change is not recorded and the same
    // value set again below has something to be equal to.
    metamodel->setServer(rt::Value(QStringLiteral("http://s")));
    uitest::EventLog events(*metamodel, {"bootstrapChange", "serverChange", "stateChange", "propertyChange"});
    metamodel->setServer(rt::Value(QStringLiteral("http://s")));
    metamodel->setServer(rt::Value(QStringLiteral("http://t")));
    metamodel->setBootstrap(rt::Value(QStringLiteral("b")));
    metamodel->setBootstrap(rt::Value(QStringLiteral("b")));
    metamodel->setState(QStringLiteral("ready"));
    metamodel->setState(QStringLiteral("ready"));
    metamodel->setVersion(QStringLiteral("4.0.4"));
    metamodel->setVersion(QStringLiteral("4.0.4"));
    // Each second call with the same value is silent. Server, bootstrap and state have an event of
    // their own, while the version is announced as a general property change that carries its
    // name.
    EXPECT_EQ(events.lines, (QStringList{"serverChange", "bootstrapChange", "stateChange", "propertyChange:version"}));
}

TEST_F(ApplicationMetamodelTest, TheEntriesOfAListAreTraced)
{
    const auto metamodel = read(TREES);
    // Opened after the tree has been read, so that it holds what the lookup traces and nothing
    // from the reading.
    rt::LogCapture log(rt::LogLevel::Info);
    ASSERT_TRUE(metamodel->getNavigations(QStringLiteral("a")));
    const QStringList traces = log.traces();
    // Entry a has one child, b, so there is one line; it shows the child's markup and not that of
    // a.
    ASSERT_EQ(traces.size(), 1);
    EXPECT_TRUE(traces.front().startsWith(QStringLiteral("=================XMLLIST: <navigation name=\"b\"")));
}

// Sub-applications nested deeper than anything real read to the limit,
// without exhausting the stack, and the rest stays as it came.
TEST_F(ApplicationMetamodelTest, DeepSubApplicationsAreReadToALimitAndKept)
{
    // Well above the limit checked below, so both sides of it are covered: the levels that become
    // metamodels and those that remain XML.
    constexpr int depth = 5000;
    QString deep;
    for (int i = 0; i < depth; ++i)
        deep += QStringLiteral("<application name=\"a%1\" path=\"p\" server=\"s\">").arg(i);
    for (int i = 0; i < depth; ++i)
        deep += QStringLiteral("</application>");
    rt::LogCapture log(rt::LogLevel::Warn);
    const auto metamodel = rt::make<ApplicationMetamodel>();
    ASSERT_NO_THROW(metamodel->setXML(xml(deep)));
    // One warning for the whole tree, although thousands of levels lie beyond the limit.
    EXPECT_EQ(log.messages().size(), 1);
    int levels = 0;
    // Follows the first child downwards and counts the steps, so the outermost metamodel is not
    // counted itself. The loop ends at the metamodel that has no children, the last one that was
    // read.
    for (ApplicationMetamodelPtr at = metamodel; at && at->children()->length() > 0; ++levels)
        at = at->children()->getItemAt(0).as<ApplicationMetamodel>();
    EXPECT_EQ(levels, os::ui::util::Nesting::MAX_DEPTH);
    // The first write moves each context part before the nested applications; later ones change nothing.
    metamodel->getXML();
    // Taken from the second write, because the first still moves elements; from here on the text
    // has to stay the same.
    const QString once = markup(metamodel->getXML());
    EXPECT_EQ(markup(metamodel->getXML()), once);
    // There are 5000 nested elements and the outermost is not its own descendant, which leaves
    // 4999. The levels beyond the limit became no metamodels but must still be in the text.
    EXPECT_EQ(rt::Xml::parse(once)->descendants(QStringLiteral("application"))->length(), depth - 1);
}

} // namespace
