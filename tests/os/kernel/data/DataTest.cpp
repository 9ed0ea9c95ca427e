/*
 * Checks a record that keeps its values in step with one XML element. Values are written by name
 * or through declared properties, getXML puts them into the element, and setXML or a byte stream
 * reads them back. Reading, cloning and comparing must leave out the record's own machinery, such
 * as its listeners and its replaceable marshalling step. Two small subclasses serve the tests: one
 * adds a declared property and the other opens a protected copying method.
 */
#include "os/kernel/data/Data.h"

#include "os/kernel/event/ChangeEvent.h"
#include "rt/amf/ByteArray.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace datatest {

using os::kernel::data::Data;
using os::kernel::event::ChangeEvent;

// A record with a declared field of its own, as subclasses of Data have.
class Note : public Data {
    RT_OBJECT
public:
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

private:
    QString m_title;
};

// Registering the getter and setter makes title a writable declared property, which is what lets
// XML reading, cloning, copying and comparing find it.
RT_DEFINE_CLASS(Note, "test.data::Note", b)
{
    b.base<Data>().property("title", &Note::title, &Note::setTitle);
}

// Data with its copying of property values open to the tests.
class Copier : public Data {
    RT_OBJECT
public:
    using Data::clonePropertyValue;
};

RT_DEFINE_CLASS(Copier, "test.data::Copier", b)
{
    b.base<Data>();
}

QString markup(const rt::XmlPtr& xml)
{
    // A null element becomes the text "null", so a failed comparison prints something readable
    // instead of crashing.
    return xml ? xml->toXMLString() : QStringLiteral("null");
}

TEST(Data, WritesAdHocPropertiesIntoTheSameElementEveryTime)
{
    const auto record = rt::make<Data>();
    record->writeProperty("a", 1);
    record->writeProperty("b", "x");
    const rt::XmlPtr first = record->getXML();
    EXPECT_EQ(markup(first), "<data>\n  <a>1</a>\n  <b>x</b>\n</data>");

    record->writeProperty("a", 2);
    const rt::XmlPtr second = record->getXML();
    // The element is made once and then updated in place, so a pointer taken earlier sees later
    // values.
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(markup(second), "<data>\n  <a>2</a>\n  <b>x</b>\n</data>");
    // Content the record does not write stays.
    second->appendChild(rt::Xml::createElement("foreign"));
    EXPECT_EQ(record->getXML()->child("foreign")->length(), 1);
}

TEST(Data, SettingAnElementReadsItAndAnnouncesItOnce)
{
    const auto record = rt::make<Data>();
    const rt::XmlPtr own = record->getXML();
    QStringList seen;
    // The title is read inside the listener, so it shows that the new element has already been
    // taken in when the event goes out. One event adds three entries to the list.
    record->addEventListener(Data::XML_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                                 const auto change = std::dynamic_pointer_cast<ChangeEvent>(e);
                                 seen << record->readProperty("title").toString()
                                      << (change->oldValue.objectPtr() == own.get() ? "old" : "?")
                                      << change->source.typeName();
                             }));

    // Setting the element the record already has is no change and sends nothing.
    record->setXML(own);
    EXPECT_TRUE(seen.isEmpty());

    const rt::XmlPtr given = rt::Xml::parse("<data><title>t1</title><title>t2</title><nested><x/></nested></data>");
    record->setXML(given);
    EXPECT_EQ(seen, QStringList({"t2", "old", "os.kernel.data::Data"})); // the last repeated element wins
    EXPECT_EQ(record->readProperty("nested").toString(), "");            // only elements inside: the empty text
    EXPECT_EQ(record->getXML().get(), given.get());

    // Null clears the element and is announced too; the next read makes a new one.
    seen.clear();
    record->setXML(nullptr);
    // Three entries mean one event. The old element is now the given one, so the second entry is
    // "?", which is why the size alone is checked.
    EXPECT_EQ(seen.size(), 3);
    EXPECT_NE(record->getXML().get(), given.get());
}

TEST(Data, ReadingSkipsTheRecordsMachinery)
{
    const auto record = rt::make<Note>();
    record->addEventListener("any", rt::Listener::function([](const rt::EventPtr&) {}));
    // Apart from title, the elements bear the names of the record's own members. Taking them in
    // would replace the marshalling function with a text or lose the listener, so they are
    // skipped.
    record->setXML(rt::Xml::parse("<data><title>T</title><classType>x</classType><xml>y</xml>"
                                  "<marshaller>z</marshaller><dispatcher>w</dispatcher></data>"));
    EXPECT_EQ(record->title(), "T");
    EXPECT_EQ(record->classType(), "data");
    EXPECT_TRUE(record->hasEventListener("any"));
    EXPECT_TRUE(record->marshaller().is<rt::Function>());
}

TEST(Data, TypeClassificationAndTheCreatingOption)
{
    const auto record = rt::make<Data>();
    // An empty classification falls back to "data", since it also serves as the element name and
    // an element needs one.
    record->setTypeClassification("");
    EXPECT_EQ(record->typeClassification(), "data");

    const rt::XmlPtr given = rt::Xml::parse("<given keep=\"1\"/>");
    record->writeProperty("a", "1");
    // The option supplies the element to write into while the record has none; its attributes stay
    // and the values are added to it.
    const auto option = rt::PlainObject::create({{"xml", rt::Value(given)}});
    EXPECT_EQ(record->getXML(rt::Value(option)).get(), given.get());
    EXPECT_EQ(markup(given), "<given keep=\"1\">\n  <a>1</a>\n</given>");
    // The record now has an element, so the one offered here is ignored.
    EXPECT_EQ(
        record->getXML(rt::Value(rt::PlainObject::create({{"xml", rt::Value(rt::Xml::parse("<other/>"))}}))).get(),
        given.get());
    EXPECT_EQ(record->getXML(true).get(), given.get()); // the children hook of a plain record adds nothing
    EXPECT_EQ(markup(given), "<given keep=\"1\">\n  <a>1</a>\n</given>");
}

TEST(Data, StepsCanBeReplacedAndGivenBack)
{
    const auto record = rt::make<Data>();
    record->writeProperty("a", "1");
    QStringList changes;
    record->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                             rt::Listener::function([&](const rt::EventPtr& e) {
                                 changes << std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString();
                             }));
    // The own step is the same function object on each read, so it can be saved now and put back
    // later.
    const rt::Value own = record->marshaller();
    EXPECT_TRUE(own.strictEquals(record->marshaller()));

    rt::Value receiver;
    // The replacement gets the record as its receiver and the element as its first argument. It
    // takes the place of the default step, so "a" is not written while it is set.
    record->setMarshaller(rt::Value(rt::make<rt::Function>([&](const rt::Value& self, const rt::ValueList& args) {
        receiver = self;
        args.at(0).as<rt::Xml>()->setAttribute("custom", "yes");
        return rt::Value();
    })));
    EXPECT_EQ(markup(record->getXML()), "<data custom=\"yes\"/>");
    EXPECT_EQ(receiver.objectPtr(), record.get());

    record->setMarshaller(own);
    // The attribute is still there because the same element is written again; restoring the step
    // only adds the values.
    EXPECT_EQ(markup(record->getXML()), "<data custom=\"yes\">\n  <a>1</a>\n</data>");
    // Replacing the step and restoring it each announce one property change; the getXML calls in
    // between announce none.
    EXPECT_EQ(changes, QStringList({"marshaller", "marshaller"}));
}

TEST(Data, StreamsCarryTheMarkupAndTheTraceOnlyItsSize)
{
    const auto record = rt::make<Data>();
    record->writeProperty("secret", "password123");
    const auto bytes = rt::ByteArray::create();
    rt::LogCapture log;
    record->writeExternal(*bytes);

    const auto copy = rt::make<Data>();
    // The stream stands at its end after writing; without this the copy would have nothing to
    // read.
    bytes->setPosition(0);
    copy->readExternal(*bytes);
    EXPECT_EQ(markup(copy->getXML()), markup(record->getXML()));
    EXPECT_EQ(copy->readProperty("secret").toString(), "password123");

    // The size is that of the UTF-8 markup, not a count of characters in the QString. For this
    // record the indented markup comes to 45 bytes.
    const QString bytesText = QString::number(markup(record->getXML()).toUtf8().size());
    EXPECT_EQ(log.traces(), QStringList({"Data.writeExternal: data, " + bytesText + " bytes",
                                         "Data.readExternal: data, " + bytesText + " bytes"}));
    EXPECT_FALSE(log.contains("password123"));
}

TEST(Data, ClonesCopyTheWritableDeclaredProperties)
{
    const auto note = rt::make<Note>();
    note->setTitle("Hello");
    note->setTypeClassification("note");
    // Gives the original an element before cloning, so the later check shows that the clone did
    // not take it over.
    const rt::XmlPtr element = note->getXML();

    const auto clone = std::dynamic_pointer_cast<Note>(note->clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->title(), "Hello");
    EXPECT_EQ(clone->typeClassification(), "note");
    // The clone writes its own element with its own steps.
    EXPECT_NE(clone->getXML().get(), element.get());
    EXPECT_FALSE(clone->marshaller().strictEquals(note->marshaller()));

    const auto blank = rt::make<Note>();
    // A source that is not a record is ignored, even though it has a title of the right name.
    blank->copyFrom(rt::Value(rt::PlainObject::create({{"title", "x"}})));
    EXPECT_EQ(blank->title(), QString());
    blank->copyFrom(rt::Value(note));
    EXPECT_EQ(blank->title(), "Hello");
}

TEST(Data, AClonedListIsANewListOfClonedItems)
{
    const auto inner = rt::ArrayList::create();
    inner->addItem(2);
    const auto list = rt::ArrayList::create();
    list->addItem(1);
    list->addItem("x");
    list->addItem(rt::Value(inner));
    // Called directly because it is not public in Data. Numbers and texts keep their values, while
    // a list is rebuilt item by item, so changing the copy leaves the original alone.
    const rt::Value copy = rt::make<Copier>()->clonePropertyValue(rt::Value(list));
    const auto copied = copy.as<rt::ArrayList>();
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, list);
    ASSERT_EQ(copied->length(), 3);
    EXPECT_EQ(copied->getItemAt(0).toNumber(), 1);
    EXPECT_EQ(copied->getItemAt(1).toString(), "x");
    const auto copiedInner = copied->getItemAt(2).as<rt::ArrayList>();
    ASSERT_TRUE(copiedInner);
    EXPECT_NE(copiedInner, inner) << "nested lists are copied too";
    EXPECT_EQ(copiedInner->getItemAt(0).toNumber(), 2);
}

TEST(Data, EqualityComparesContentNotMachinery)
{
    const auto first = rt::make<Note>();
    const auto second = rt::make<Note>();
    // Gives one record a listener the other lacks; the two must still compare as equal.
    second->addEventListener("x", rt::Listener::function([](const rt::EventPtr&) {}));
    EXPECT_TRUE(first->equals(rt::Value(first)));
    EXPECT_TRUE(first->equals(rt::Value(second)));
    EXPECT_FALSE(first->equals(rt::Value(rt::PlainObject::create())));
    // The receiver's class decides: a Note rejects a plain Data, whereas a Data accepts a Note.
    EXPECT_FALSE(rt::make<Note>()->equals(rt::Value(rt::make<Data>())));
    EXPECT_TRUE(rt::make<Data>()->equals(rt::Value(rt::make<Note>()))); // one-sided: the subclass passes

    // A declared property counts as content, so the two differ until both titles are "other".
    second->setTitle("other");
    EXPECT_FALSE(first->equals(rt::Value(second)));
    first->setTitle("other");
    EXPECT_TRUE(first->equals(rt::Value(second)));
}

} // namespace datatest
