/*
 * Checks how metamodels carry an XML element into typed properties and back. Reading takes
 * attributes, items and actions out of an element, and writing puts the values back into that same
 * element, so whatever the metamodel does not know survives. The tests compare markup text for
 * content and order, and element pointers where identity matters. They also fix the edge cases:
 * absent against empty attributes, malformed JSON, actions that cannot be made, and which changes
 * are announced.
 */
#include "os/kernel/action/IAction.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/mvc/model/CollectionMetamodel.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/FrameMetamodel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/model/ViewMetamodel.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/collections/IList.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using os::kernel::action::IAction;
using os::ui::mvc::model::CollectionMetamodel;
using os::ui::mvc::model::ContentMetamodel;
using os::ui::mvc::model::FrameMetamodel;
using os::ui::mvc::model::IContentMetamodel;
using os::ui::mvc::model::ItemMetamodel;
using os::ui::mvc::model::Metamodel;
using os::ui::mvc::model::ViewMetamodel;
using uitest::markup;
using uitest::xml;

// The action factory of the tests: no classes of its own, one type whose
// class is not registered.
const QString ACTION_FACTORY = QStringLiteral(
    "<object id=\"actionFactory\" class=\"os.kernel.action.ActionFactory\"><property name=\"types\"><dictionary>"
    "<entry key=\"missing\" value=\"no.such.MissingAction\"/></dictionary></property></object>");

// A frame of an application model: attributes the metamodel does not know,
// the frame's own `views`, items of two element names (one of them a nested
// content with an item of its own), two actions.
const QString FRAME = QStringLiteral(
    "<application name=\"vesk\"><views>"
    "<view id=\"home\" name=\"home\" type=\"frame\" label=\"首页\" factory=\"keep\" width=\"100\" "
    "backgroundColor=\"#ffffff\" layout=\"form\">"
    "<views><view name=\"news\" factory=\"viewFactory\" label=\"新闻\"/></views>"
    "<items><item class=\"tk.controls.Label\" name=\"title\" fontSize=\"14\" note=\"n\"/>"
    "<view name=\"list\" layout=\"grid\" class=\"list\"><items><button name=\"b1\" x=\"10\"/></items></view></items>"
    "<actions><action name=\"open\" uri=\"/open\"/><action name=\"share\"/></actions>"
    "</view></views></application>");

// Loads the action factory before each test, because reading `actions` relies on it to turn the
// elements into action objects.
struct MetamodelTest : uitest::UiTest {
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        loadContext(ACTION_FACTORY);
    }
};

TEST_F(MetamodelTest, NewMetamodelsWriteTheirBareElement)
{
    EXPECT_EQ(markup(rt::make<Metamodel>()->getXML()), "<view/>");
    EXPECT_EQ(markup(rt::make<ItemMetamodel>()->getXML()), "<item/>");
    EXPECT_EQ(markup(rt::make<ContentMetamodel>()->getXML()), "<view/>");
    EXPECT_EQ(markup(rt::make<ViewMetamodel>()->getXML()), "<view/>");
    EXPECT_EQ(markup(rt::make<CollectionMetamodel>()->getXML()), "<view/>");
    // The type is written even on a fresh frame, because "frame" is the default value of its type
    // property.
    EXPECT_EQ(markup(rt::make<FrameMetamodel>()->getXML()), "<view type=\"frame\"/>");
    EXPECT_TRUE(rt::toValue(rt::make<CollectionMetamodel>()).is<IContentMetamodel>());
}

TEST_F(MetamodelTest, WritesItsAttributesInTheirOrder)
{
    const auto metamodel = rt::make<ContentMetamodel>();
    // The setters run in exactly the reverse of the expected attribute order, so the order in the
    // markup can come only from the writer and not from the calls.
    metamodel->setLayout(QStringLiteral("form"));
    metamodel->setClassifier(QStringLiteral("list"));
    metamodel->setX(3);
    metamodel->setFontSize(12);
    metamodel->setRequired(true);
    metamodel->setInput(true);
    metamodel->setDataProvider(QStringLiteral("items"));
    metamodel->setEditable(true);
    metamodel->setProfile(QStringLiteral("phone"));
    // An object is written as JSON text, and its quotes appear as &quot; because they stand inside
    // an attribute.
    metamodel->setUri(rt::Value(rt::PlainObject::create({{"a", 1}})));
    metamodel->setView(QStringLiteral("detail"));
    metamodel->setType(QStringLiteral("list"));
    metamodel->setLabel(QStringLiteral("L"));
    metamodel->setName(QStringLiteral("n"));
    metamodel->setUid(QStringLiteral("u"));
    metamodel->setId(QStringLiteral("i"));
    metamodel->setData(QStringLiteral("${items}"));
    EXPECT_EQ(markup(metamodel->getXML()),
              "<view data=\"${items}\" id=\"i\" uid=\"u\" name=\"n\" label=\"L\" type=\"list\" view=\"detail\" "
              "uri=\"{&quot;a&quot;:1}\" profile=\"phone\" editable=\"true\" dataProvider=\"items\" input=\"true\" "
              "required=\"true\" fontSize=\"12\" x=\"3\" class=\"list\" layout=\"form\"/>");
}

// One attribute at a time: what it reads as, and what it writes back as.
TEST_F(MetamodelTest, ReadsEachAttributeByItsKind)
{
    // One row: the attribute text going in, the property value it gives, and the attribute left
    // after writing.
    struct Case {
        const char* attribute;
        const char* text;   // null: absent
        const char* reads;  // the property's value as text ("null", "NaN", "true", "false", "object")
        const char* writes; // the attribute written back, null when removed
    };
    // The flags go by whether there is text, not by what it says: "false" reads as true and is
    // written back as "true", while empty text reads as false and removes the attribute. For
    // width, "x" and "" both give NaN, which removes the attribute, but "0" is a real value and
    // stays. Text in braces becomes an object, whereas "[1]" stays text. An empty label or uri
    // reads as null and disappears on writing.
    const Case cases[] = {
        {"label", "首页", "首页", "首页"},
        {"label", "", "null", nullptr},
        {"view", "detail", "detail", "detail"},
        {"view", "{\"a\":1}", "object", "{\"a\":1}"},
        {"view", "[1]", "[1]", "[1]"},
        {"uri", "os:d/a/n", "os:d/a/n", "os:d/a/n"},
        {"uri", "", "null", nullptr},
        {"editable", "true", "true", "true"},
        {"editable", "false", "true", "true"},
        {"editable", "", "false", nullptr},
        {"editable", nullptr, "false", nullptr},
        {"input", "true", "true", "true"},
        {"input", "false", "true", "true"},
        {"input", "", "false", nullptr},
        {"input", nullptr, "false", nullptr},
        {"width", "12.5", "12.5", "12.5"},
        {"width", "x", "NaN", nullptr},
        {"width", "", "NaN", nullptr},
        {"width", "0", "0", "0"},
        {"class", "tk.controls.Label", "tk.controls.Label", "tk.controls.Label"},
        {"layout", "grid", "grid", "grid"},
        {"color", "#333333", "#333333", "#333333"},
        {"backgroundColor", "0", "0", "0"},
    };
    // The `class` attribute is held in a property called classifier; the other attributes in the
    // table share their property's name, which the lookup falls back to.
    const QHash<QString, QString> properties{{"class", "classifier"}};
    for (const Case& c : cases) {
        const QString attribute = QString::fromLatin1(c.attribute);
        const QString label = attribute + u'=' + (c.text ? QString::fromUtf8(c.text) : QStringLiteral("(absent)"));
        const rt::XmlPtr element = rt::Xml::createElement(QStringLiteral("view"));
        // A null text leaves the attribute off altogether, which keeps the absent rows apart from
        // the empty ones.
        if (c.text)
            element->setAttribute(attribute, QString::fromUtf8(c.text));
        const auto metamodel = rt::make<ContentMetamodel>();
        metamodel->setXML(element);
        const rt::Value value = metamodel->readProperty(properties.value(attribute, attribute));
        // An object has no text worth comparing here, so it is reduced to the word "object"; its
        // content is checked by the written JSON.
        const QString reads = value.isObject() && !value.isString() ? QStringLiteral("object") : value.toString();
        EXPECT_EQ(reads, QString::fromUtf8(c.reads)) << label.toStdString();
        // Called for its effect: it writes into the element that was read, which is why the checks
        // below look at `element` and ignore the result.
        metamodel->getXML();
        EXPECT_EQ(element->hasAttribute(attribute), c.writes != nullptr) << label.toStdString();
        if (c.writes) {
            EXPECT_EQ(element->attribute(attribute), QString::fromUtf8(c.writes)) << label.toStdString();
        }
    }
}

TEST_F(MetamodelTest, AnAbsentEditableKeepsTheFlagWhileInputAndRequiredReset)
{
    const auto metamodel = rt::make<Metamodel>();
    metamodel->setEditable(true);
    metamodel->setInput(true);
    metamodel->setRequired(true);
    metamodel->setDataProvider(QStringLiteral("kept"));
    // This element lacks the three flags and has an empty dataProvider. Absence clears input and
    // required but leaves editable as it was, and the empty text does not replace "kept". A
    // metamodel that is reused for another element can therefore carry over old values.
    metamodel->setXML(xml(QStringLiteral("<view dataProvider=\"\"/>")));
    EXPECT_TRUE(metamodel->editable());
    EXPECT_FALSE(metamodel->input());
    EXPECT_FALSE(metamodel->required());
    EXPECT_EQ(metamodel->dataProvider().toString(), "kept");
}

TEST_F(MetamodelTest, WritesBackIntoTheElementItReadKeepingWhatItDoesNotKnow)
{
    const rt::XmlPtr document = xml(FRAME);
    // The names form a path, so this steps through `views` to the `view` inside it.
    const rt::XmlPtr element = document->firstChild({QStringLiteral("views"), QStringLiteral("view")});
    const auto frame = rt::make<FrameMetamodel>();
    frame->setXML(element);
    EXPECT_EQ(frame->name(), "home");
    EXPECT_EQ(frame->layout(), "form");
    EXPECT_EQ(frame->width(), 100);
    EXPECT_EQ(frame->backgroundColor().toString(), "#ffffff");
    // A number whose attribute is absent is NaN and not 0, so that an unset position can be told
    // from a position of 0.
    EXPECT_TRUE(std::isnan(frame->x()));

    // The items are the very elements of `items`, whatever their names.
    const rt::IListPtr children = frame->children();
    // Both the `item` and the `view` under `items` count as children; the frame's own `views`
    // element is not among them.
    ASSERT_EQ(children->length(), 2);
    EXPECT_EQ(children->getItemAt(0).as<rt::Xml>(),
              element->firstChild({QStringLiteral("items"), QStringLiteral("item")}));
    EXPECT_EQ(children->getItemAt(1).as<rt::Xml>()->attribute(QStringLiteral("name")), "list");
    // The actions are made by the kernel's action factory.
    ASSERT_EQ(frame->actions()->length(), 2);
    EXPECT_EQ(frame->actions()->at(0).as<IAction>()->name(), "open");
    EXPECT_EQ(frame->actions()->at(1).as<IAction>()->name(), "share");

    // Written back: only the label changed, and the actions are as the
    // actions write themselves.
    QString expected = markup(document);
    // The expected text was captured before this change, since writing alters the very document it
    // was taken from.
    frame->setLabel(QStringLiteral("主页"));
    // The same element comes back, not a copy, so the surrounding document is updated along with
    // it.
    EXPECT_EQ(frame->getXML(), element);
    const QString actions = markup(element->firstChild(QStringLiteral("actions")));
    EXPECT_TRUE(actions.startsWith(QStringLiteral("<actions><action name=\"open\" uri=\"/open\"")))
        << actions.toStdString();
    expected.replace(QStringLiteral("label=\"首页\""), QStringLiteral("label=\"主页\""));
    // The actions may add attributes of their own when written, so their block is taken from the
    // result; everything outside it must match the original apart from the label.
    expected.replace(QRegularExpression(QStringLiteral("<actions>.*</actions>")), actions);
    EXPECT_EQ(markup(document), expected);
}

TEST_F(MetamodelTest, ARoundTripOfThreeLevelsGivesTheSameMarkup)
{
    const rt::XmlPtr element = xml(FRAME)->firstChild({QStringLiteral("views"), QStringLiteral("view")});
    const auto frame = rt::make<FrameMetamodel>();
    frame->setXML(element);
    // The nested content and its item as live metamodels, as a content's
    // controller puts them in place of their elements.
    const auto list = rt::make<ContentMetamodel>();
    list->setXML(frame->children()->getItemAt(1).as<rt::Xml>());
    const auto button = rt::make<ItemMetamodel>();
    button->setXML(list->children()->getItemAt(0).as<rt::Xml>());
    // Changed on the live object alone, so the new value can reach the markup only if the frame
    // writes its list and the list writes its button.
    button->setX(20);
    list->children()->setItemAt(rt::toValue(button), 0);
    // The children now mix a plain element at 0 with a metamodel at 1, and writing has to cope
    // with both.
    frame->children()->setItemAt(rt::toValue(list), 1);

    const QString written = markup(frame->getXML());
    EXPECT_TRUE(written.contains(QStringLiteral("<button name=\"b1\" x=\"20\"/>"))) << written.toStdString();
    // A second write must give the same text, which shows that writing replaces the nested
    // elements and does not add to them.
    EXPECT_EQ(markup(frame->getXML()), written);

    // Read into fresh records and written again.
    const auto again = rt::make<FrameMetamodel>();
    // Goes through text, so the second frame shares no element or object with the first.
    again->setXML(xml(written));
    EXPECT_EQ(markup(again->getXML()), written);
    EXPECT_EQ(again->actions()->length(), 2);
}

TEST_F(MetamodelTest, ActionsAreWrittenInOneElementAndReadOnlyFromOne)
{
    const auto metamodel = rt::make<Metamodel>();
    metamodel->setXML(xml(QStringLiteral("<view><actions><action name=\"a\"/><action name=\"b\"/></actions></view>")));
    ASSERT_EQ(metamodel->actions()->length(), 2);
    const rt::XmlPtr written = metamodel->getXML();
    // Two actions still share a single `actions` element, with two `action` children inside it.
    EXPECT_EQ(written->child(QStringLiteral("actions"))->length(), 1);
    EXPECT_EQ(written->firstChild(QStringLiteral("actions"))->child(QStringLiteral("action"))->length(), 2);

    // No `actions`: the list stays; an empty `actions`: the list empties.
    metamodel->setXML(xml(QStringLiteral("<view name=\"x\"/>")));
    EXPECT_EQ(metamodel->actions()->length(), 2);
    metamodel->setXML(xml(QStringLiteral("<view><actions/></view>")));
    EXPECT_EQ(metamodel->actions()->length(), 0);
    // With no actions left, the empty `actions` element is removed on writing, unlike an emptied
    // `items`, which stays.
    EXPECT_EQ(markup(metamodel->getXML()), "<view/>");
}

// There are two ways to fail here: "missing" is listed in the factory's types but its class is not
// registered, and "unlisted" has no entry at all.
TEST_F(MetamodelTest, AnActionThatCannotBeMadeIsPassedOverLoggedAndWrittenBack)
{
    rt::LogCapture log;
    const auto metamodel = rt::make<Metamodel>();
    const QString actions = QStringLiteral("<actions><action name=\"a\"/><action name=\"m\" type=\"missing\"/>"
                                           "<action name=\"u\" type=\"unlisted\"/><action name=\"b\"/></actions>");
    metamodel->setXML(xml(QStringLiteral("<view>%1</view>").arg(actions)));
    ASSERT_EQ(metamodel->actions()->length(), 2);
    // The failed actions leave no gap in the list, so "b" moves from place 3 in the markup to
    // index 1.
    EXPECT_EQ(metamodel->actions()->at(1).as<IAction>()->name(), "b");
    EXPECT_TRUE(log.contains(QStringLiteral("'missing'")));
    EXPECT_TRUE(log.contains(QStringLiteral("'unlisted'")));
    // The two it could not make are written back where they stood, as they were.
    const rt::XmlListPtr written = metamodel->getXML()->firstChild(QStringLiteral("actions"))->children();
    // Four elements are written although the list holds two actions, so the list's length says
    // nothing about how many elements the markup will have.
    ASSERT_EQ(written->length(), 4);
    QStringList names;
    for (const rt::XmlPtr& action : written->items())
        names << action->attribute(QStringLiteral("name"));
    EXPECT_EQ(names, QStringList({"a", "m", "u", "b"}));
    EXPECT_EQ(markup(written->items()[1]), "<action name=\"m\" type=\"missing\"/>");
    EXPECT_EQ(markup(written->items()[2]), "<action name=\"u\" type=\"unlisted\"/>");
}

TEST_F(MetamodelTest, ABraceTextThatIsNoJsonStaysTextWithOneWarning)
{
    // The samples are an unclosed brace, a key without a value, and a closed pair of braces around
    // something that is not JSON.
    for (const char* text : {"{oops", "{\"a\":}", "{oops}"}) {
        rt::LogCapture log(rt::LogLevel::Warn);
        // Both %1 marks are filled by the single arg call, so uri and data carry the same bad
        // text, with its quotes escaped for the attribute.
        const QString markupIn = QStringLiteral("<view uri=\"%1\" name=\"n\" data=\"%1\" width=\"5\"/>")
                                     .arg(QString::fromLatin1(text).toHtmlEscaped());
        const auto metamodel = rt::make<Metamodel>();
        ASSERT_NO_THROW(metamodel->setXML(xml(markupIn))) << text;
        EXPECT_EQ(metamodel->uri().toString(), QString::fromLatin1(text));
        EXPECT_EQ(metamodel->data().toString(), QString::fromLatin1(text));
        EXPECT_EQ(metamodel->name(), "n");
        // Width is a plain valid attribute, read here to show that the bad texts do not cut the
        // read short.
        EXPECT_EQ(metamodel->width(), 5);
        ASSERT_EQ(log.records().size(), 2u) << text;
        // The warning for data comes first although uri stands first in the markup: reading
        // follows the metamodel's own order, not the element's.
        EXPECT_TRUE(log.messages().at(0).contains(QStringLiteral("'data'"))) << text;
        EXPECT_TRUE(log.messages().at(1).contains(QStringLiteral("'uri'"))) << text;
        // The attributes keep their places because writing updates those already there; a fresh
        // element would have data before name and uri.
        EXPECT_EQ(markup(metamodel->getXML()), markupIn);
    }
}

TEST_F(MetamodelTest, ForwardedValuesMakeTheirPartAndAnnounceTheChange)
{
    const auto metamodel = rt::make<ContentMetamodel>();
    uitest::EventLog log(*metamodel, {"propertyChange", "nameChange", "uriChange", "profileChange"});
    metamodel->setWidth(50);
    // The same value again announces nothing, which is why width appears once in the log below.
    metamodel->setWidth(50);
    EXPECT_EQ(metamodel->constraint()->width(), 50);
    metamodel->setColor(QStringLiteral("#000"));
    EXPECT_EQ(metamodel->style()->color().toString(), "#000");
    metamodel->setName(QStringLiteral("n"));
    metamodel->setUri(QStringLiteral("d/n"));
    metamodel->setProfile(QStringLiteral("pad"));
    // The first width makes the constraint and the first color makes the style, and the new part
    // is announced before the value stored in it. Name, uri and profile have change events of
    // their own and do not appear as propertyChange.
    EXPECT_EQ(log.lines, QStringList({"propertyChange:constraint", "propertyChange:width", "propertyChange:style",
                                      "propertyChange:color", "nameChange", "uriChange", "profileChange"}));

    // Reading the same element again changes nothing, unset numbers included.
    metamodel->setXML(
        xml(QStringLiteral("<view name=\"n\" uri=\"d/n\" profile=\"pad\" width=\"50\" color=\"#000\"/>")));
    // The first read may still announce differences from the values set by hand, so only the
    // second is measured.
    log.lines.clear();
    // NaN is not equal to itself, so a plain comparison would announce the unset numbers again on
    // every read.
    metamodel->setXML(
        xml(QStringLiteral("<view name=\"n\" uri=\"d/n\" profile=\"pad\" width=\"50\" color=\"#000\"/>")));
    EXPECT_EQ(log.lines, QStringList());
}

TEST_F(MetamodelTest, ItemsAreWrittenOnlyWhenThereAreSome)
{
    const auto metamodel = rt::make<ContentMetamodel>();
    metamodel->setXML(xml(QStringLiteral("<view><items><a/><b/></items></view>")));
    ASSERT_EQ(metamodel->children()->length(), 2);
    EXPECT_EQ(markup(metamodel->getXML()), "<view><items><a/><b/></items></view>");
    metamodel->children()->removeAll();
    // The `items` element came with the markup and stays behind empty; a metamodel that never had
    // one writes none, as the next check shows.
    EXPECT_EQ(markup(metamodel->getXML()), "<view><items/></view>");
    EXPECT_EQ(markup(rt::make<ContentMetamodel>()->getXML()), "<view/>");
    // Anything but an element is made an item metamodel.
    EXPECT_TRUE(metamodel->createChild().is<ItemMetamodel>());
}

TEST_F(MetamodelTest, AFrameIsOfTypeFrameUntilAnElementSaysOtherwise)
{
    const auto frame = rt::make<FrameMetamodel>();
    EXPECT_EQ(frame->type(), "frame");
    // A missing type overwrites the default with null, so after reading an element the frame can
    // no longer be recognised by its type unless the element gives one.
    frame->setXML(xml(QStringLiteral("<view/>")));
    EXPECT_TRUE(frame->type().isNull());
}

TEST_F(MetamodelTest, PropertiesAreReadOnlyIntoAPropertiesObjectSetBefore)
{
    const QString element = QStringLiteral("<view><properties><title>t</title></properties></view>");
    const auto metamodel = rt::make<Metamodel>();
    metamodel->setXML(xml(element));
    EXPECT_TRUE(metamodel->properties().isNull());
    const auto withProperties = rt::make<Metamodel>();
    // An empty object is enough to receive the values; with none set, as above, the `properties`
    // element is passed over and the property stays null.
    withProperties->setProperties(rt::Value(rt::PlainObject::create({})));
    withProperties->setXML(xml(element));
    EXPECT_EQ(withProperties->properties().get(QStringLiteral("title")).toString(), "t");
}

} // namespace
