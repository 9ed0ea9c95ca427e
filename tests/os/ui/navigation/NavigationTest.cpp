/*
 * Exercises a Navigation entry through its XML form: markup is parsed into an entry, typed getters
 * are checked, and the element that getXML gives back is compared as text. An entry made by read()
 * already has a source element when a setter runs, so the expected markup shows which attributes a
 * write replaces, removes or leaves alone. Entries made without markup show what is written when
 * there is nothing to fall back on. The other tests follow child entries, the lifetime of objects
 * held as view, target or home, change events, and a limit on nesting.
 */
#include "os/ui/navigation/Navigation.h"

#include "os/kernel/lang/Variant.h"
#include "os/kernel/util/ImageSource.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/navigation/NavigationAction.h"
#include "os/ui/util/Nesting.h"
#include "rt/collections/IList.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "tk/core/UIComponent.h"

#include <cmath>

namespace {

using os::kernel::lang::Variant;
using os::kernel::util::ImageSource;
using os::ui::navigation::INavigation;
using os::ui::navigation::Navigation;
using os::ui::navigation::NavigationPtr;
using uitest::markup;
using uitest::xml;

// Adds nothing of its own to the shared fixture; the separate type gives these tests their own
// suite name.
struct NavigationTest : uitest::UiTest {};

// Starts from an empty entry and fills it only through setXML, so the entry keeps the parsed
// element and a later getXML writes over the attributes that came from the markup.
NavigationPtr read(const QString& markupIn)
{
    const auto entry = rt::make<Navigation>();
    entry->setXML(xml(markupIn));
    return entry;
}

// Each row: an element, what the entry reads from it, and what writing the
// entry back into that same element leaves there.
TEST_F(NavigationTest, ReadsAndWritesEveryKindOfAttribute)
{
    // One row of the table. The check runs before the entry is written, so it sees what reading
    // alone produced.
    struct Case {
        const char* in;
        std::function<void(Navigation&)> check;
        const char* out;
    };
    // The written markup is compared as a whole string, so attribute order counts. An attribute
    // that was already present keeps its place and a new one goes to the end: label="首页" gains its
    // title after the label, and the context row gains authentication after the context.
    const std::vector<Case> cases = {
        // Flags: any text is true, writing puts "true".
        {"<navigation modal=\"false\" editable=\"0\" auto=\"x\"/>",
         [](Navigation& n) {
             EXPECT_TRUE(n.modal());
             EXPECT_TRUE(n.editable());
             EXPECT_TRUE(n.isAuto());
         },
         "<navigation modal=\"true\" editable=\"true\" auto=\"true\"/>"},
        // A title falls back to the label and is written so.
        {"<navigation label=\"首页\"/>", [](Navigation& n) { EXPECT_EQ(n.title(), "首页"); },
         "<navigation label=\"首页\" title=\"首页\"/>"},
        // Not a number: NaN, and the attribute is left as the server wrote it.
        {"<navigation width=\"abc\" height=\"20\"/>",
         [](Navigation& n) {
             // NaN is unequal even to itself, so an equality check could not pass here. The valid
             // height beside it shows that one bad number does not spoil the next.
             EXPECT_TRUE(std::isnan(n.width()));
             EXPECT_EQ(n.height(), 20);
         },
         "<navigation width=\"abc\" height=\"20\"/>"},
        // A JSON object in the context answers the demand; writing makes it the entry's own.
        {"<navigation context=\"{&quot;authentication&quot;:true}\"/>",
         [](Navigation& n) { EXPECT_TRUE(n.authentication().strictEquals(rt::Value(true))); },
         "<navigation context=\"{&quot;authentication&quot;:true}\" authentication=\"true\"/>"},
        // A plain JSON value, not only objects; false is removed on writing.
        {"<navigation authentication=\"false\" authorization=\"{&quot;role&quot;:&quot;a&quot;}\"/>",
         [](Navigation& n) {
             // strictEquals compares the type too, so the text "false" or an absent value would
             // fail where the boolean false passes.
             EXPECT_TRUE(n.authentication().strictEquals(rt::Value(false)));
             EXPECT_EQ(n.authorization().get(QStringLiteral("role")).toString(), "a");
         },
         "<navigation authorization=\"{&quot;role&quot;:&quot;a&quot;}\"/>"},
        {"<navigation viewProperties=\"{&quot;a&quot;:1}\" style=\"[1,2]\"/>",
         [](Navigation& n) {
             // Both JSON objects and JSON arrays are accepted: {"a":1} answers for its key a, and
             // [1,2] answers 2 for its length. The text written back matches what came in.
             EXPECT_EQ(n.viewProperties().get(QStringLiteral("a")).toNumber(), 1);
             EXPECT_EQ(n.style().get(QStringLiteral("length")).toNumber(), 2);
         },
         "<navigation viewProperties=\"{&quot;a&quot;:1}\" style=\"[1,2]\"/>"},
        // Texts, edges and colours stay text.
        {"<navigation name=\"n\" type=\"t\" key=\"k\" target=\"main\" transition=\"slide\" top=\"10\" color=\"#fff\" "
         "clear=\"a,b\" close=\"c\" dock=\"top\" badge=\"3\" uri=\"/u\"/>",
         [](Navigation& n) {
             // The text comparison alone would also pass if the edge had been turned into the
             // number 10; the isString check on the next line rules that out.
             EXPECT_EQ(n.top().toString(), "10");
             EXPECT_TRUE(n.top().isString());
             EXPECT_EQ(n.target().toString(), "main");
             EXPECT_EQ(n.clear(), "a,b");
         },
         "<navigation name=\"n\" type=\"t\" key=\"k\" target=\"main\" transition=\"slide\" top=\"10\" color=\"#fff\" "
         "clear=\"a,b\" close=\"c\" dock=\"top\" badge=\"3\" uri=\"/u\"/>"},
        // Attributes it does not know stay; `rotation` and `locked` are never read.
        {"<navigation module=\"m\" viewTarget=\"v\" rotation=\"30\" locked=\"true\"/>",
         [](Navigation& n) {
             // The element says 30 and true, yet the entry still holds its defaults, NaN and
             // false. Writing must not put those defaults over the attributes either.
             EXPECT_TRUE(std::isnan(n.rotation()));
             EXPECT_FALSE(n.locked());
         },
         "<navigation module=\"m\" viewTarget=\"v\" rotation=\"30\" locked=\"true\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // The literals hold Chinese text in UTF-8, so both the input and the expected output are
        // decoded with fromUtf8; a Latin-1 conversion would garble the label row.
        const auto entry = read(QString::fromUtf8(c.in));
        c.check(*entry);
        EXPECT_EQ(markup(entry->getXML()), QString::fromUtf8(c.out));
    }
}

// Runs the same kinds of unset value against an entry that has attributes and one that has none. A
// value the writer skips shows up in the first as the old attribute surviving, and in the second
// as a bare element.
TEST_F(NavigationTest, UnsetValuesLeaveOrRemoveAsTheirKindSays)
{
    const auto entry =
        read(QStringLiteral("<navigation modal=\"true\" label=\"l\" icon=\"i\" view=\"v\" viewProperties=\"{}\" "
                            "x=\"1\" color=\"red\"/>"));
    // Clearing a flag does not take its attribute away: modal="true" is still in the markup
    // afterwards, so reading that element again would give true.
    entry->setModal(false);
    // The expected markup has no title. The fallback follows the current label, so once the label
    // is cleared there is nothing for a title to be written from.
    entry->setLabel(QString());
    entry->setIcon(rt::Value::null());
    entry->setView(rt::Value::null());
    entry->setViewProperties(rt::Value::null());
    entry->setX(NAN);
    entry->setColor(rt::Value::null());
    // These two get real values, yet neither appears in the output. They live only in the object
    // and are lost when an entry is carried over as XML.
    entry->setRotation(45);
    entry->setLocked(true);
    // Flags, texts, numbers and colours are left; icon, view and the property sets removed.
    EXPECT_EQ(markup(entry->getXML()), "<navigation modal=\"true\" label=\"l\" x=\"1\" color=\"red\"/>");

    // Without a source element, leaving and removing an attribute look the same, so nothing may
    // appear at all, not even a false flag.
    const auto fresh = rt::make<Navigation>();
    fresh->setRotation(45);
    fresh->setLocked(true);
    fresh->setModal(false);
    EXPECT_EQ(markup(fresh->getXML()), "<navigation/>");

    // Absent attributes leave flags, texts and numbers; icon, view and JSON become none.
    const auto again = read(QStringLiteral("<navigation modal=\"1\" label=\"l\" x=\"1\" icon=\"i\" view=\"v\" "
                                           "viewProperties=\"{}\"/>"));
    // A second setXML on a used entry is not a full reset. The flag, label and number of the first
    // element shine through, so whoever reuses an entry for another element must expect leftovers
    // of these kinds.
    again->setXML(xml(QStringLiteral("<navigation/>")));
    EXPECT_TRUE(again->modal());
    EXPECT_EQ(again->label(), "l");
    EXPECT_EQ(again->x(), 1);
    EXPECT_TRUE(again->icon().isNull());
    EXPECT_TRUE(again->view().isNull());
    EXPECT_TRUE(again->viewProperties().isNull());
}

// The form of the icon text decides its type: a JSON object in braces becomes an ImageSource,
// while a plain file name stays a string.
TEST_F(NavigationTest, IconsInBracesAreImageSources)
{
    const auto entry =
        read(QStringLiteral("<navigation icon=\"{&quot;text&quot;:&quot;61441&quot;,&quot;fontFamily&quot;:"
                            "&quot;FontAwesome&quot;,&quot;source160dpi&quot;:&quot;a.png&quot;}\"/>"));
    // The cast gives null for any other type, so the assertion has to stop the test before the
    // fields are used.
    const auto icon = entry->icon().as<ImageSource>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->text().toString(), "61441");
    EXPECT_EQ(icon->fontFamily(), "FontAwesome");
    EXPECT_EQ(icon->source160dpi.toString(), "a.png");
    // The written icon is compared with the JSON the image source itself produces, not with the
    // input, so the test does not depend on key order or on which keys it adds.
    EXPECT_EQ(entry->getXML()->attribute(QStringLiteral("icon")), icon->getJSON());

    EXPECT_TRUE(read(QStringLiteral("<navigation icon=\"home.png\"/>"))->icon().isString());
    // An entry that never had an icon must not gain an empty attribute by being written.
    EXPECT_EQ(markup(read(QStringLiteral("<navigation/>"))->getXML()), "<navigation/>");
}

// JSON that does not parse, from the server: the read goes on, the text
// stays and goes back unchanged, and braces that hold no JSON give one
// warning naming the attribute.
TEST_F(NavigationTest, BadJsonStaysTextWithOneWarning)
{
    // The two texts differ only in the closing brace. With both braces the text claims to be JSON,
    // so a warning is required; with just the opening one it may pass silently as plain text.
    for (const char* bad : {"{not json}", "{not json"})
        for (const char* attribute : {"icon", "viewProperties", "view", "style", "authentication", "data"}) {
            SCOPED_TRACE(std::string(attribute) + " " + bad);
            const QString name = QString::fromLatin1(attribute);
            const QString markupIn =
                QStringLiteral("<navigation %1=\"%2\" label=\"after\"/>").arg(name, QString::fromLatin1(bad));
            // Created anew for each pair and before the read, so the counts below belong to this
            // one attribute and text.
            rt::LogCapture log(rt::LogLevel::Warn);
            NavigationPtr entry;
            ASSERT_NO_THROW(entry = read(markupIn));
            // The label follows the broken attribute in the markup, and its value shows that the
            // read did not stop there.
            EXPECT_EQ(entry->label(), "after");
            const qsizetype warnings = log.messages().filter(name).size();
            EXPECT_LE(log.messages().size(), 1) << log.messages().join(u'\n').toStdString();
            // For the closed text exactly one message must name the attribute. For the open text
            // the count is compared with itself, so zero or one both pass and the cap on the line
            // above is the only limit.
            EXPECT_EQ(warnings, QByteArray(bad).endsWith('}') ? 1 : warnings);
            EXPECT_EQ(entry->getXML()->attribute(name), QString::fromLatin1(bad));
        }
}

TEST_F(NavigationTest, ChildrenKnowTheirParentAndPath)
{
    // The ids are the names from the root down, joined by slashes: c inside b inside a gives
    // "a/b/c", while the root is just "a".
    const auto entry = read(QStringLiteral("<navigation name=\"a\"><navigation name=\"b\" label=\"B\">"
                                           "<navigation name=\"c\"/></navigation><navigation name=\"d\"/>"
                                           "</navigation>"));
    const rt::IListPtr children = entry->children();
    // Only direct children are listed, b and d; c belongs to b and does not count here.
    ASSERT_EQ(children->length(), 2);
    const auto b = children->getItemAt(0).as<Navigation>();
    // Compares the pointers, so the parent has to be this very entry and not an equal copy.
    EXPECT_EQ(b->parent().as<Navigation>(), entry);
    EXPECT_EQ(b->id(), "a/b");
    EXPECT_EQ(b->children()->getItemAt(0).as<Navigation>()->id(), "a/b/c");
    EXPECT_EQ(entry->id(), "a");

    // The change is made on the child but checked by writing the root, which shows that a parent's
    // write takes in its children's current state. The entries c and d have no label, so they gain
    // no title.
    b->setLabel(QStringLiteral("Bee"));
    EXPECT_EQ(markup(entry->getXML()), "<navigation name=\"a\"><navigation name=\"b\" label=\"Bee\" title=\"Bee\">"
                                       "<navigation name=\"c\"/></navigation><navigation name=\"d\"/></navigation>");
}

TEST_F(NavigationTest, AVariantViewTakesTheNewValue)
{
    const auto entry = read(QStringLiteral(
        "<navigation view=\"{&quot;variable&quot;:&quot;${profile}&quot;,&quot;phone&quot;:&quot;A&quot;}\"/>"));
    // A view in braces with a variable and values per case is held as a Variant, not as a plain
    // object.
    const auto variant = entry->view().as<Variant>();
    ASSERT_TRUE(variant);
    const auto component = rt::make<tk::UIComponent>();
    // With a variant in place the setter hands the new view to it instead of replacing it. The
    // checks below need both halves: the same variant as before, and the component as its value.
    entry->setView(rt::toValue(component));
    EXPECT_EQ(entry->view().as<Variant>(), variant);
    EXPECT_EQ(variant->getValue().as<tk::UIComponent>(), component);

    // A view instance is written as its class name.
    const auto plain = rt::make<Navigation>(rt::toValue(component));
    // The view is the constructor's first argument and the others may be left out. The class name
    // is written without its namespace.
    EXPECT_EQ(plain->getXML()->attribute(QStringLiteral("view")), "UIComponent");
}

// An object in either property has no text to write, so the element keeps the last text it had.
// The markup therefore still says "main" and "slide" although both properties were changed.
TEST_F(NavigationTest, ObjectsInTargetAndTransitionAreNotWritten)
{
    const auto entry = read(QStringLiteral("<navigation target=\"main\" transition=\"slide\"/>"));
    entry->setTarget(rt::toValue(rt::make<tk::UIComponent>()));
    entry->setTransition(rt::toValue(rt::PlainObject::create({{QStringLiteral("duration"), rt::Value(300)}})));
    EXPECT_EQ(markup(entry->getXML()), "<navigation target=\"main\" transition=\"slide\"/>");
}

TEST_F(NavigationTest, ConstructorStoresItsArgumentsAndTheActionOpensTheEntry)
{
    const auto context = rt::PlainObject::create({{QStringLiteral("authentication"), rt::Value(true)}});
    // The arguments go in the order view, target, data, context, transition, home. Several are
    // plain text values, so swapping two of them would compile and only show up in the checks
    // below.
    const auto entry =
        rt::make<Navigation>(rt::Value(QStringLiteral("home")), rt::Value(QStringLiteral("main")), rt::Value(1),
                             rt::toValue(context), rt::Value(QStringLiteral("fade")), rt::Value(QStringLiteral("h")));
    EXPECT_EQ(entry->view().toString(), "home");
    EXPECT_EQ(entry->target().toString(), "main");
    EXPECT_EQ(entry->data().toNumber(), 1);
    // No authentication was set directly; the answer comes from the context object passed as the
    // fourth argument.
    EXPECT_TRUE(entry->authentication().toBoolean());
    EXPECT_EQ(entry->transition().toString(), "fade");
    EXPECT_EQ(entry->home().toString(), "h");
    const auto action = std::dynamic_pointer_cast<os::ui::navigation::NavigationAction>(entry->action());
    ASSERT_TRUE(action);
    // The action points back to the entry it was asked from, and asking again returns the same
    // action instead of a new one.
    EXPECT_EQ(action->navigation().as<Navigation>(), entry);
    EXPECT_EQ(entry->action(), action);
    EXPECT_TRUE(rt::toValue(entry).is<INavigation>());

    // Attached only now, so changes made during construction are not recorded.
    uitest::EventLog events(*entry, {"propertyChange"});
    // The width is still unset here. As NaN differs from itself, a plain inequality test in the
    // setter would report a change; none is expected.
    entry->setWidth(NAN);
    entry->setLabel(QStringLiteral("l"));
    // The same text again raises no second event. The title, which follows the label, is not
    // announced separately either.
    entry->setLabel(QStringLiteral("l"));
    EXPECT_EQ(events.lines, QStringList{"propertyChange:label"});
}

// A document nested far deeper than any menu reads without exhausting the
// stack; the levels past the limit stay in the element as they came.
TEST_F(NavigationTest, DeepNestingIsReadToALimitAndKept)
{
    constexpr int depth = 20000;
    QString deep;
    // All opening tags come first and all closing tags after them, so each element holds exactly
    // one child and the document is a single chain.
    for (int i = 0; i < depth; ++i)
        deep += QStringLiteral("<navigation name=\"n%1\">").arg(i);
    for (int i = 0; i < depth; ++i)
        deep += QStringLiteral("</navigation>");
    const rt::XmlPtr element = xml(deep);
    // Taken before the entry gets the element, because the entry later writes into that same
    // element.
    const QString before = markup(element);
    rt::LogCapture log(rt::LogLevel::Warn);
    const auto entry = rt::make<Navigation>();
    ASSERT_NO_THROW(entry->setXML(element));
    // One warning covers the whole document, not one for each level left out.
    EXPECT_EQ(log.messages().size(), 1);

    int levels = 0;
    // Walks down the first children and counts the steps until an entry has none. The root itself
    // is not counted, so MAX_DEPTH is the number of levels read below it.
    for (NavigationPtr at = entry; at && at->children()->length() > 0; ++levels)
        at = at->children()->getItemAt(0).as<Navigation>();
    EXPECT_EQ(levels, os::ui::util::Nesting::MAX_DEPTH);
    // The elements below the limit never became entries, yet writing must not drop them.
    EXPECT_EQ(markup(entry->getXML()), before);
}

// A component set as view, target or home is not owned by the entry. Once its last outside owner
// lets go it is destroyed, and the getter answers null instead of a dangling object.
TEST_F(NavigationTest, AComponentViewTargetOrHomeIsNamedNotKept)
{
    auto entry = rt::make<Navigation>();
    auto view = rt::make<tk::UIComponent>();
    auto target = rt::make<tk::UIComponent>();
    auto home = rt::make<tk::UIComponent>();
    entry->setView(rt::toValue(view));
    entry->setTarget(rt::toValue(target));
    entry->setHome(rt::toValue(home));
    EXPECT_EQ(entry->view().as<tk::UIComponent>(), view);
    EXPECT_EQ(entry->target().as<tk::UIComponent>(), target);
    EXPECT_EQ(entry->home().as<tk::UIComponent>(), home);
    // Watches the view without keeping it alive. The target and home are judged through their
    // getters alone.
    const std::weak_ptr<tk::UIComponent> gone = view;
    view.reset();
    target.reset();
    home.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(entry->view().isNull());
    EXPECT_TRUE(entry->target().isNull());
    EXPECT_TRUE(entry->home().isNull());

    // Names, descriptions and other objects are held as they are.
    auto description = rt::PlainObject::create({{QStringLiteral("classifier"), QStringLiteral("http")}});
    // The opposite case: the entry owns a plain object, so it must survive the reset of the test's
    // own pointer.
    const std::weak_ptr<rt::PlainObject> kept = description;
    entry->setView(rt::Value(description));
    entry->setTarget(rt::Value(QStringLiteral("_popup")));
    description.reset();
    EXPECT_FALSE(kept.expired());
    // Compares identity, so the entry has to hold the original object and not a copy of it.
    EXPECT_EQ(entry->view().as<rt::PlainObject>(), kept.lock());
    EXPECT_EQ(entry->target().toString(), QStringLiteral("_popup"));
}

} // namespace
