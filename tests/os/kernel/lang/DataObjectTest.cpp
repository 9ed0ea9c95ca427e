/*
 * Checks that a record's parts (metadata, properties, children, data and context) survive being
 * written to markup and read into another record. Values are set on a writer, its element is
 * compared as exact text or parsed again, and a reader set up the same way receives it. Text and
 * JSON-like values travel as attributes, element values inside wrapper elements. Factories and
 * classifications have to be in place before reading, because the markup names no classes. Further
 * tests cover change events, the ids of nested contexts, cloning, deep copying and binary streams.
 */
#include "os/kernel/lang/DataObject.h"

#include "os/kernel/data/Metadata.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/Bindable.h"
#include "os/kernel/lang/Context.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/amf/ByteArray.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/xml/Xml.h"

#include <gtest/gtest.h>

namespace dataobjecttest {

using os::kernel::data::Metadata;
using os::kernel::event::ChangeEvent;
using os::kernel::lang::Bindable;
using os::kernel::lang::Context;
using os::kernel::lang::DataObject;
using os::kernel::lang::HierarchicalObject;
using os::kernel::lang::ValueObject;

// The children of the worked example: XML-aware records of kind "interface".
class Interface : public DataObject {
    RT_OBJECT
public:
    // The same word that exampleShape() sets as child classification and that names the child
    // elements in exampleMarkup; keep the three in step.
    QString classType() const override { return QStringLiteral("interface"); }
};

RT_DEFINE_CLASS(Interface, "test.records::Interface", b)
{
    b.base<DataObject>().dynamic();
}

QString markup(const rt::XmlPtr& xml)
{
    // A missing element turns into the text "null", so a failed comparison shows a readable
    // difference where a null pointer would have been dereferenced.
    return xml ? xml->toXMLString() : QStringLiteral("null");
}

// The typed change events a record sends, in order; a part re-read in place
// (old and new value the same object) is marked "(same)".
struct PartEvents {
    QStringList lines;
    // The lambda keeps the address of this object, so a PartEvents must not be copied or moved,
    // and must outlive the last event its record sends.
    rt::Listener listener = rt::Listener::function([this](const rt::EventPtr& e) {
        const auto change = std::static_pointer_cast<ChangeEvent>(e);
        // Only objects can count as the same: two equal texts or two nulls stay unmarked, since
        // the test is on identity and not on value.
        const bool same = change->oldValue.isObject() && change->oldValue.objectPtr() == change->newValue.objectPtr();
        lines << change->type() + (same ? " (same)" : "");
    });

    explicit PartEvents(const std::shared_ptr<DataObject>& record)
    {
        // The same listener takes all six types, so the lines keep the order in which the
        // different parts changed.
        for (const char* type :
             {"metadataChange", "propertiesChange", "childrenChange", "dataChange", "contextChange", "xmlChange"})
            record->addEventListener(type, listener);
    }
};

// The record of the worked example, set up without its parts.
std::shared_ptr<DataObject> exampleShape()
{
    // Writer and reader both start from this shape. Without the two factories a reader could not
    // know that the inner meta element stands for a Metadata and each interface element for an
    // Interface. The empty Bindable gives the properties a place to be read into.
    const auto record = rt::make<DataObject>();
    record->setMetadataFactory(Metadata::staticClass().value());
    record->setProperties(rt::Value(rt::make<Bindable>()));
    record->setChildrenClassification("interfaces");
    record->setChildClassification("interface");
    record->setChildFactory(Interface::staticClass().value());
    return record;
}

// Compared character by character, so indentation and the order of the parts matter. The context
// is a plain object and becomes an escaped JSON attribute; the data is an element and gets a
// wrapper.
const QString exampleMarkup = QStringLiteral("<object context=\"{&quot;k&quot;:&quot;v&quot;}\">\n"
                                             "  <meta>\n"
                                             "    <meta/>\n"
                                             "  </meta>\n"
                                             "  <properties>\n"
                                             "    <title>Hello</title>\n"
                                             "    <count>3</count>\n"
                                             "  </properties>\n"
                                             "  <interfaces>\n"
                                             "    <interface data=\"i1\"/>\n"
                                             "    <interface data=\"i2\"/>\n"
                                             "  </interfaces>\n"
                                             "  <data>\n"
                                             "    <payload>x</payload>\n"
                                             "  </data>\n"
                                             "</object>");

TEST(DataObject, TheWorkedExampleWritesRewritesAndReadsBack)
{
    const auto record = exampleShape();
    const rt::Value props = record->properties();
    props.set("title", "Hello");
    props.set("count", 3);
    for (const char* name : {"i1", "i2"}) {
        const auto child = rt::make<Interface>();
        // A text value ends up as the child's data attribute, as in data="i1".
        child->setData(name);
        record->children()->addItem(rt::Value(child));
    }
    record->setData(rt::Value(rt::Xml::parse("<payload>x</payload>")));
    record->setContext(rt::Value(rt::PlainObject::create({{"k", "v"}})));

    // No metadata was assigned to this record, yet the expected markup has a meta element inside
    // the meta wrapper: the metadata factory alone is enough to bring it about.
    const rt::XmlPtr element = record->getXML();
    EXPECT_EQ(markup(element), exampleMarkup);
    // Writing again updates the element handed out before. A caller may keep that pointer, and the
    // text checked next shows that no wrapper or child was doubled.
    EXPECT_EQ(record->getXML().get(), element.get());
    EXPECT_EQ(markup(element), exampleMarkup);
    // A child's element is part of its parent's document.
    const auto firstChild = record->children()->getItemAt(0).as<Interface>();
    EXPECT_EQ(firstChild->getXML()->parent().get(), element->firstChild("interfaces").get());

    // Read into a new record set up the same way.
    const auto reader = exampleShape();
    // Attached after the shape is set up, so the setters called in exampleShape() leave no lines
    // here.
    PartEvents events(reader);
    const rt::XmlPtr document = rt::Xml::parse(exampleMarkup);
    reader->setXML(document);
    // Metadata is announced twice, first with differing old and new values and then with the same
    // object on both sides. The children list is refilled in place and so marked "(same)". Filling
    // the properties sends no propertiesChange, and xmlChange comes last, when the parts have been
    // read.
    EXPECT_EQ(events.lines, QStringList({"metadataChange", "metadataChange (same)", "childrenChange (same)",
                                         "dataChange", "contextChange", "xmlChange"}));

    const auto metadata = reader->metadata().as<Metadata>();
    ASSERT_TRUE(metadata);
    // The metadata holds the document's own inner element, not a copy, so a change to either is
    // seen through the other.
    EXPECT_EQ(metadata->getXML().get(), document->firstChild({"meta", "meta"}).get());
    EXPECT_EQ(reader->properties().get("title").toString(), "Hello");
    // The writer stored the number 3, but element text carries no type, so the reader gets the
    // string "3".
    EXPECT_TRUE(reader->properties().get("count").isString());
    ASSERT_EQ(reader->children()->length(), 2);
    const auto second = reader->children()->getItemAt(1).as<Interface>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->data().toString(), "i2");
    EXPECT_EQ(second->getXML()->parent().get(), document->firstChild("interfaces").get());
    // Only the content of the data wrapper becomes the value, and it remains the very node of the
    // parsed document.
    EXPECT_EQ(reader->data().objectPtr(), document->firstChild({"data", "payload"}).get());
    EXPECT_EQ(reader->context().get("k").toString(), "v");
    EXPECT_EQ(markup(reader->getXML()), exampleMarkup);

    // The element the record holds, assigned again, changes nothing.
    events.lines.clear();
    // Here getXML() runs before setXML(), so the element passed in is the one already held, and no
    // part is read again.
    reader->setXML(reader->getXML());
    EXPECT_TRUE(events.lines.isEmpty());
}

// The three parts that take a text or an element form.
struct PartCase {
    // The attribute carries the text form and the wrapper the element form. The two names differ
    // for metadata, which is wrapped in "meta", so neither can be derived from the other.
    const char* attribute;
    const char* wrapper;
    // Pointers to the setter and getter let one test body run against each part.
    void (DataObject::*set)(const rt::Value&);
    rt::Value (DataObject::*get)() const;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failing case is shown by its attribute name and not as raw bytes.
void PrintTo(const PartCase& c, std::ostream* out)
{
    *out << c.attribute;
}

class PartForms : public ::testing::TestWithParam<PartCase> {
protected:
    // Goes through text and a new parse, so the reader shares no node or object with the writer
    // and sees only what was really written. It also makes the writer update its own element,
    // which the checks on stale forms rely on.
    rt::Value readBack(const std::shared_ptr<DataObject>& writer)
    {
        const auto reader = rt::make<DataObject>();
        reader->setXML(rt::Xml::parse(markup(writer->getXML())));
        return (reader.get()->*GetParam().get)();
    }
};

TEST_P(PartForms, ASwitchOfFormOrAClearedPartLeavesNothingStaleBehind)
{
    const PartCase& part = GetParam();
    const auto record = rt::make<DataObject>();
    const auto set = [&](const rt::Value& v) { (record.get()->*part.set)(v); };

    set("plain");
    // This read also writes the attribute into the record's element, so the next step starts with
    // a text form that has to be removed.
    EXPECT_EQ(readBack(record).toString(), "plain");

    set(rt::Value(rt::Xml::parse("<node>1</node>")));
    const rt::XmlPtr written = record->getXML();
    // Were the attribute left beside the wrapper, the markup would hold two values for one part.
    EXPECT_FALSE(written->hasAttribute(part.attribute));
    const auto element = readBack(record).as<rt::Xml>();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->toXMLString(), "<node>1</node>");

    set(rt::Value(rt::PlainObject::create({{"a", 1}})));
    // The plain object goes back to the attribute form, as {"a":1}, so now the wrapper from the
    // step before has to go.
    EXPECT_FALSE(record->getXML()->firstChild(part.wrapper));
    EXPECT_EQ(readBack(record).get("a").toInt(), 1);

    set(rt::Value::null());
    EXPECT_FALSE(record->getXML()->hasAttribute(part.attribute));
    EXPECT_TRUE(readBack(record).isNull());

    set(rt::Value(rt::Xml::parse("<node>2</node>")));
    // The result is dropped on purpose: the wrapper must be in the element before the part is
    // cleared, or there would be nothing stale to remove.
    record->getXML();
    set(rt::Value::null());
    // Neither the attribute nor an empty wrapper is left, in contrast to the properties and
    // children wrappers, which stay when they empty.
    EXPECT_EQ(markup(record->getXML()), "<object/>");
}

INSTANTIATE_TEST_SUITE_P(
    DataObject, PartForms,
    ::testing::Values(PartCase{"metadata", "meta", &DataObject::setMetadata, &DataObject::metadata},
                      PartCase{"data", "data", &DataObject::setData, &DataObject::data},
                      PartCase{"context", "context", &DataObject::setContext, &DataObject::context}));

TEST(DataObject, OnlyTextThatLooksLikeAJsonObjectReadsBackAsAnObject)
{
    struct Case {
        rt::Value value;
        // The text expected in the markup, kept apart from the text expected after reading.
        QString attribute;
        QString readBack;
    };
    // None of these is written in braces. The array is valid JSON, but "[1,2]" still comes back as
    // text, just like the number and the boolean.
    const Case cases[] = {
        {rt::Value(5), "5", "5"},
        {rt::Value(true), "true", "true"},
        {rt::Value(rt::Array::of({1, 2})), "[1,2]", "[1,2]"},
        {rt::Value("text"), "text", "text"},
    };
    for (const Case& c : cases) {
        const auto record = rt::make<DataObject>();
        record->setData(c.value);
        const rt::XmlPtr xml = record->getXML();
        EXPECT_EQ(xml->attribute("data"), c.attribute);
        const auto reader = rt::make<DataObject>();
        // Parsing the serialised text again keeps the original typed value out of the reader's
        // reach.
        reader->setXML(rt::Xml::parse(xml->toXMLString()));
        EXPECT_TRUE(reader->data().isString()) << c.attribute.toStdString();
        EXPECT_EQ(reader->data().toString(), c.readBack);
    }
    const auto record = rt::make<DataObject>();
    // The reverse case: the value goes in as a string and is written unchanged, but its braces
    // make it come back as an object. The type is therefore not kept for such text.
    record->setData("{\"a\":\"b\"}");
    EXPECT_EQ(record->getXML()->attribute("data"), "{\"a\":\"b\"}");
    const auto reader = rt::make<DataObject>();
    reader->setXML(rt::Xml::parse(markup(record->getXML())));
    EXPECT_EQ(reader->data().get("a").toString(), "b");
}

// A part's attribute that looks like a JSON object but is none is kept as
// the text, with one warning naming the attribute; the other parts are read.
TEST(DataObject, APartThatIsNoJsonIsKeptAsTextWithOneWarning)
{
    // Breaks one attribute at a time. With "data" broken, for example, data holds {not json} while
    // metadata holds "metadata-text" and context holds "context-text".
    for (const char* attribute : {"metadata", "data", "context"}) {
        // A new capture for each round, so the count of 1 below covers a single read.
        rt::LogCapture log(rt::LogLevel::Warn);
        const auto xml = rt::Xml::createElement(QStringLiteral("object"));
        for (const char* other : {"metadata", "data", "context"})
            xml->setAttribute(QString::fromLatin1(other), QString::fromLatin1(other) + QStringLiteral("-text"));
        // Overwrites the ordinary text that the loop above gave this attribute.
        xml->setAttribute(QString::fromLatin1(attribute), QStringLiteral("{not json}"));
        const auto record = rt::make<DataObject>();
        ASSERT_NO_THROW(record->setXML(xml)) << attribute;
        for (const char* other : {"metadata", "data", "context"}) {
            // Read by name, so one loop can check the three parts without naming their getters.
            const rt::Value read = record->readProperty(QString::fromLatin1(other));
            EXPECT_EQ(read.toString(), QString::fromLatin1(other) == QLatin1String(attribute)
                                           ? QStringLiteral("{not json}")
                                           : QString::fromLatin1(other) + QStringLiteral("-text"))
                << attribute << " / " << other;
        }
        ASSERT_EQ(log.records().size(), 1u) << attribute;
        EXPECT_TRUE(log.messages().front().contains(u'\'' + QString::fromLatin1(attribute) + u'\''))
            << log.messages().front().toStdString();
    }
}

TEST(DataObject, APartSetToAnEqualElementKeepsTheCurrentOne)
{
    const auto record = rt::make<DataObject>();
    const rt::Value current(rt::Xml::parse("<m a=\"1\"><x/></m>"));
    record->setMetadata(current);
    // Attached after the first assignment, so only the second one could add a line.
    PartEvents events(record);
    record->setMetadata(rt::Value(rt::Xml::parse("<m a=\"1\"><x/></m>")));
    // The equal element is discarded and the first stays in place, so pointers to the current
    // metadata remain valid.
    EXPECT_EQ(record->metadata().objectPtr(), current.objectPtr());
    EXPECT_TRUE(events.lines.isEmpty());
    EXPECT_EQ(markup(record->getXML()),
              "<object>\n  <meta>\n    <m a=\"1\">\n      <x/>\n    </m>\n  </meta>\n</object>");
}

TEST(DataObject, WrappersStayWhenTheyEmpty)
{
    const auto record = rt::make<DataObject>();
    record->setChildrenClassification("items");
    record->setChildClassification("item");
    record->setProperties(rt::Value(rt::PlainObject::create({{"p", 1}})));
    record->children()->addItem(rt::Value(rt::PlainObject::create({{"n", "a"}})));
    // This write puts both wrappers into the element while they have content; the second write
    // below then has to empty them.
    EXPECT_EQ(markup(record->getXML()), "<object>\n  <properties>\n    <p>1</p>\n  </properties>\n"
                                        "  <items>\n    <item>\n      <n>a</n>\n    </item>\n  </items>\n</object>");
    // The list is emptied through its own method and the property deleted on the object itself, so
    // neither goes through a setter of the record. The next getXML() still has to pick up both
    // changes.
    record->children()->removeAll();
    record->properties().objectPtr()->deleteKey("p");
    EXPECT_EQ(markup(record->getXML()), "<object>\n  <properties/>\n  <items/>\n</object>");

    // Without a child classification there is no list, and nothing is written or read.
    const auto plain = rt::make<HierarchicalObject>();
    EXPECT_FALSE(plain->children());
    plain->setChildrenClassification("items");
    // The list holds one number, but without a child classification it gives no element, so the
    // wrapper is written empty.
    plain->setChildren(rt::ArrayList::create(rt::Array::of({1})));
    EXPECT_EQ(markup(plain->getXML()), "<object>\n  <items/>\n</object>");
}

TEST(DataObject, ReadingChildrenRefillsTheListAndAnnouncesOnce)
{
    const auto record = rt::make<DataObject>();
    // No children classification is set, so the item elements stand directly in the root, beside
    // unrelated elements.
    record->setChildClassification("item");
    record->setChildFactory(
        rt::Value(rt::Function::of([](const rt::ValueList&) { return rt::Value(rt::PlainObject::create()); })));
    PartEvents events(record);
    // The element between the two items does not match the classification and is passed over: 2
    // children, with "b" at index 1.
    record->setXML(rt::Xml::parse("<object><item><n>a</n></item><other/><item><n>b</n></item></object>"));
    ASSERT_EQ(record->children()->length(), 2);
    EXPECT_EQ(record->children()->getItemAt(1).get("n").toString(), "b");
    // A document without matching elements empties the list, unlike a part that keeps its old
    // value when nothing is found.
    record->setXML(rt::Xml::parse("<object><other/></object>"));
    EXPECT_EQ(record->children()->length(), 0);
    // One childrenChange for each read, not one for each item, and with the same list object as
    // old and new value. The second read announces the change too, though it found no items.
    EXPECT_EQ(events.lines, QStringList({"childrenChange (same)", "xmlChange", "childrenChange (same)", "xmlChange"}));
}

TEST(DataObject, ChildrenInTheRootFollowTheOtherPartsOnceRewritten)
{
    const auto record = rt::make<DataObject>();
    record->setChildClassification("item");
    // An item that is itself an element is written as it stands, without another item element
    // around it.
    record->children()->addItem(rt::Value(rt::Xml::parse("<item>1</item>")));
    record->setData(rt::Value(rt::Xml::parse("<d/>")));
    // The order is checked only after the second write. There the data wrapper comes first
    // although the child was added before the data was set.
    record->getXML();
    const rt::XmlPtr xml = record->getXML();
    EXPECT_EQ(markup(xml), "<object>\n  <data>\n    <d/>\n  </data>\n  <item>1</item>\n</object>");
}

TEST(Context, ChildrenShareTheDocumentAndTheirIdsFollowTheTree)
{
    const auto root = rt::make<Context>("root");
    const auto child = root->createChild().as<Context>();
    ASSERT_TRUE(child);
    // The child is made in the class of its parent, so a tree built this way stays of one kind.
    EXPECT_EQ(child->getClass().qualifiedName(), root->getClass().qualifiedName());
    EXPECT_EQ(child->parent().objectPtr(), root.get());
    child->setName("leaf");
    // The first request for the id joins the parent's id and the current name, and that result is
    // kept. The name therefore has to be set before anything asks for the id.
    EXPECT_EQ(child->id(), "root/leaf");
    child->setName("renamed");
    EXPECT_EQ(child->id(), "root/leaf"); // worked out once

    root->children()->addItem(rt::Value(child));
    root->setContext(rt::Value(rt::PlainObject::create({{"k", 1}})));
    const QString written = markup(root->getXML());
    // The child is written under its current name, "renamed", although its id still says "leaf".
    // The plain object goes into the context attribute, so the only nested context element is the
    // child.
    EXPECT_EQ(written, "<context context=\"{&quot;k&quot;:1}\" name=\"root\">\n"
                       "  <context name=\"renamed\"/>\n"
                       "</context>");

    // Read back: the child element is a child, not the context part's wrapper.
    const auto reader = rt::make<Context>();
    reader->setXML(rt::Xml::parse(written));
    EXPECT_EQ(reader->name(), "root");
    ASSERT_EQ(reader->children()->length(), 1);
    const auto leaf = reader->children()->getItemAt(0).as<Context>();
    EXPECT_EQ(leaf->name(), "renamed");
    // A newly read leaf has no id worked out yet, so its id is built from the names in the markup,
    // and it differs from the "root/leaf" of the original child.
    EXPECT_EQ(leaf->id(), "root/renamed");
    EXPECT_EQ(reader->context().get("k").toInt(), 1);

    // An emptied name keeps the attribute of the element it was read from.
    reader->setName("");
    // An empty name is not written over the old attribute, so reading this element again would
    // bring "root" back.
    EXPECT_EQ(reader->getXML()->attribute("name"), "root");
}

TEST(DataObject, ClonesAndCopiesCarryTheParts)
{
    const auto record = exampleShape();
    record->setData("payload");
    record->setContext(rt::Value(rt::PlainObject::create({{"k", "v"}})));
    // The child is an Interface, so the checks below can tell whether a copy keeps the class of
    // the items.
    record->children()->addItem(rt::Value(rt::make<Interface>()));

    const auto clone = std::dynamic_pointer_cast<DataObject>(record->clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->data().toString(), "payload");
    EXPECT_EQ(clone->context().objectPtr(), record->context().objectPtr()); // shallow: shared
    EXPECT_EQ(clone->childClassification(), "interface");
    // Factories are shared by pointer, so the clone makes its children just as the source does.
    EXPECT_EQ(clone->childFactory().get(), record->childFactory().get());
    EXPECT_TRUE(clone->equals(rt::Value(record)));
    // Although the parts are shared and the two count as equal, each record writes into an element
    // of its own.
    EXPECT_NE(clone->getXML().get(), record->getXML().get());

    // A deep copy duplicates the parts.
    const auto deep = exampleShape();
    deep->copyFrom(rt::Value(record));
    ASSERT_EQ(deep->children()->length(), 1);
    // A new child of the same class: the copy duplicates the items and does not merely build a new
    // list around the old ones.
    EXPECT_NE(deep->children()->getItemAt(0).objectPtr(), record->children()->getItemAt(0).objectPtr());
    EXPECT_TRUE(deep->children()->getItemAt(0).is<Interface>());
    EXPECT_NE(deep->context().objectPtr(), record->context().objectPtr());
    EXPECT_EQ(deep->context().get("k").toString(), "v");
    // Also onto a record that shares the source's list: the items survive.
    clone->copyFrom(rt::Value(record));
    // If the copy cleared the target's list before reading the source, it would empty its own
    // source here, and this would be 0.
    EXPECT_EQ(record->children()->length(), 1);
}

TEST(DataObject, StreamsAndThePlainFormCarryTheMarkup)
{
    const auto record = rt::make<DataObject>();
    record->setData("d");
    record->setTypeClassification("record");
    // Set straight on the record's element, outside its parts. The check after serialize() shows
    // that a later write leaves such an attribute alone.
    record->getXML()->setAttribute("id", "r1");
    EXPECT_EQ(record->getIdValue(record->serialize()), "r1");
    // An element without an id gives the empty string.
    EXPECT_EQ(record->getIdValue("<x/>"), "");
    EXPECT_EQ(record->getId().objectPtr(), record.get());

    const auto bytes = rt::ByteArray::create();
    record->writeExternal(*bytes);
    // Writing leaves the position at the end, so without the rewind the read would find no bytes.
    bytes->setPosition(0);
    const auto copy = rt::make<DataObject>();
    copy->readExternal(*bytes);
    // The text compared includes the id attribute set by hand, so the stream carries the markup
    // and not just the parts.
    EXPECT_EQ(markup(copy->getXML()), markup(record->getXML()));

    // Through the serialised object form, as deep clones travel.
    const auto cloned = os::kernel::util::ObjectUtils::clone(rt::Value(record)).as<DataObject>();
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->data().toString(), "d");

    const auto fromText = rt::make<DataObject>();
    // The text is read into the object the call is made on, and that same object is returned, so
    // no new record is made.
    EXPECT_EQ(fromText->deserialize("<object data=\"x\"/>").objectPtr(), fromText.get());
    EXPECT_EQ(fromText->data().toString(), "x");
}

} // namespace dataobjecttest
