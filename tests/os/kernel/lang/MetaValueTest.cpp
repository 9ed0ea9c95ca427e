/*
 * Checks the described-value classes of the kernel language package: a value with a type name, a
 * parameter, a property bound to an owner object, and a list of such properties. Each test builds
 * objects directly and then compares their accessors with the XML they write or with the owner
 * they are bound to. Property and Properties hold no copy of the data, so the tests write through
 * them and read the result back from the plain object, and also the other way round.
 */
#include "os/kernel/lang/MetaValue.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/lang/Attribute.h"
#include "os/kernel/lang/ICollectionType.h"
#include "os/kernel/lang/ObjectType.h"
#include "os/kernel/lang/Parameter.h"
#include "os/kernel/lang/Properties.h"
#include "os/kernel/lang/Property.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"

#include <gtest/gtest.h>

namespace {

using namespace os::kernel::lang;

struct Counter : rt::Object {
    int count = 0;
    void onEvent(const rt::EventPtr&) { ++count; }
};

struct MetaValueTest : ::testing::Test {
    // Runs before each test in the same process, so registering the kernel classes repeatedly has
    // to be harmless.
    void SetUp() override { os::kernel::registerKernelClasses(); }
};

TEST_F(MetaValueTest, DerivesItsDataTypeFromTheTypeName)
{
    // The second argument is the value and the third the type name. A value of 0 is dropped here
    // and reads as undefined, so the XML below carries no value attribute. The name "string"
    // yields no data type object.
    const auto plain = rt::make<MetaValue>(QStringLiteral("n"), rt::Value(0), rt::Value(QStringLiteral("string")));
    EXPECT_TRUE(plain->value().isUndefined());
    EXPECT_FALSE(plain->dataType());
    EXPECT_EQ(plain->label(), QStringLiteral("n"));
    const rt::XmlPtr xml = plain->getXML();
    EXPECT_EQ(xml->attribute(QStringLiteral("type")), QStringLiteral("string"));
    EXPECT_FALSE(xml->hasAttribute(QStringLiteral("value")));

    const auto list = rt::make<MetaValue>(QStringLiteral("l"), rt::Value(), rt::Value(QStringLiteral("list")));
    const ITypePtr made = list->dataType();
    ASSERT_TRUE(std::dynamic_pointer_cast<ICollectionType>(made));
    EXPECT_TRUE(list->label().isEmpty());
    // Setting the name it already has must keep the same type object, which the pointer comparison
    // proves. Only the change to "map" produces another one.
    list->setType(QStringLiteral("list"));
    EXPECT_EQ(list->dataType(), made);
    list->setType(QStringLiteral("map"));
    EXPECT_EQ(list->dataType()->classification(), QStringLiteral("map"));
}

TEST_F(MetaValueTest, KeepsElementContentAsItsValue)
{
    const auto value = rt::make<MetaValue>(QStringLiteral("v"), rt::Value(rt::Xml::parse(QStringLiteral("<b>x</b>"))));
    const rt::XmlPtr xml = value->getXML();
    ASSERT_EQ(xml->childCount(), 1);
    EXPECT_EQ(xml->childAt(0)->localName(), QStringLiteral("b"));

    const auto read = rt::make<MetaValue>();
    // With both a value attribute and a child element present, the child wins: the value becomes
    // the c element, not "attr".
    read->setXML(rt::Xml::parse(QStringLiteral("<object value=\"attr\"><c/></object>")));
    ASSERT_TRUE(read->value().as<rt::Xml>());
    EXPECT_EQ(read->value().as<rt::Xml>()->localName(), QStringLiteral("c"));

    const auto parameter = rt::make<Parameter>();
    // An index of 0 is still written, while a mode that was not set leaves no attribute.
    EXPECT_EQ(parameter->getXML()->attribute(QStringLiteral("index")), QStringLiteral("0"));
    EXPECT_FALSE(parameter->getXML()->hasAttribute(QStringLiteral("mode")));
}

TEST_F(MetaValueTest, PropertyReadsAndWritesItsOwner)
{
    const auto owner = rt::PlainObject::create({{QStringLiteral("x"), 1}});
    const auto property = rt::make<Property>(rt::Value(owner), QStringLiteral("x"));
    const auto counter = rt::make<Counter>();
    property->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                               rt::Listener(counter.get(), &Counter::onEvent));
    // The owner already holds 1, so writing 1 raises no event. Writing 5 brings the count to 1,
    // and the new type brings it to 2.
    property->setValue(1);
    EXPECT_EQ(counter->count, 0);
    property->setValue(5);
    EXPECT_EQ(owner->readProperty(QStringLiteral("x")).toInt(), 5);
    EXPECT_EQ(counter->count, 1);
    property->setType(QStringLiteral("text"));
    EXPECT_EQ(counter->count, 2) << "one event for a new type";
    EXPECT_EQ(property->type(), QStringLiteral("text"));
    // Equality rests on owner and name. The types differ here, "text" against "other", and the two
    // still compare equal.
    EXPECT_TRUE(property->equals(
        rt::Value(rt::make<Property>(rt::Value(owner), QStringLiteral("x"), rt::Value(QStringLiteral("other"))))));
}

TEST_F(MetaValueTest, PropertiesListTheVisibleNamesLive)
{
    const auto object = rt::PlainObject::create({{QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}});
    const auto all = rt::make<Properties>(rt::Value(object));
    ASSERT_EQ(all->length(), 2);
    const auto first = all->getItemAt(0).as<Property>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value().toInt(), 1);
    first->setValue(9);
    EXPECT_EQ(object->readProperty(QStringLiteral("x")).toInt(), 9);
    EXPECT_EQ(all->getItemIndex(rt::Value(rt::make<Property>())), -1);

    // The third argument lists the names to include and the fourth those to exclude: x and y less
    // y leaves one.
    const auto filtered = rt::make<Properties>(rt::Value(object), rt::Value(), rt::Value(rt::Array::of({"x", "y"})),
                                               rt::Value(rt::Array::of({"y"})));
    EXPECT_EQ(filtered->length(), 1);

    const auto type = rt::make<ObjectType>(Type::OBJECT);
    // The name z does not exist on the object, yet it counts below, because the declared
    // attributes decide the list: x, y and z give a length of 3.
    for (const char* name : {"x", "y", "z"}) {
        const auto attribute = type->createAttribute();
        attribute->setName(QString::fromLatin1(name));
        type->addAttribute(attribute);
    }
    const auto typed =
        type->getProperties(rt::Value(object), rt::Value(), rt::Value(rt::Array::of({"y"}))).as<Properties>();
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->length(), 3) << "an object type's names are not filtered";
    EXPECT_TRUE(rt::Value(typed).get(QStringLiteral("y")).isNull()) << "an excluded name reads as null";
    EXPECT_EQ(typed->getItemAt(2).as<Property>()->dataType(), type->getAttribute(QStringLiteral("z")));

    // Removing an item returns its current value, the 9 written through the first property above,
    // and deletes the key from the object itself.
    EXPECT_EQ(all->removeItemAt(0).toInt(), 9);
    EXPECT_FALSE(object->hasOwnProperty(QStringLiteral("x")));
}

} // namespace
