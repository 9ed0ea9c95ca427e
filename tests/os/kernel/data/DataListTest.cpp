/*
 * Checks a list that carries items, properties and metadata through XML and through a byte stream.
 * In both round trips one list is filled and written, and a second one reads the result. For XML
 * the reader also needs the child classification, which names the item elements, and the child
 * factory, which makes an object for each; the byte stream brings its classifications along. The
 * remaining test covers shared storage and cloning.
 */
#include "os/kernel/data/DataList.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/data/Data.h"
#include "os/kernel/lang/Factory.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/XmlList.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::data::Data;
using os::kernel::data::DataList;

// Items of kind "entity" that read and write themselves.
std::shared_ptr<Data> makeEntity()
{
    const auto item = rt::make<Data>();
    // The classification doubles as the element name, so it has to match the list's child
    // classification for the items to be found again.
    item->setTypeClassification(QStringLiteral("entity"));
    return item;
}

// The factory ignores its receiver and arguments and makes a new item on each call, so the items
// that are read do not share state.
rt::Value entityFactory()
{
    return rt::Value(
        rt::make<rt::Function>([](const rt::Value&, const rt::ValueList&) { return rt::Value(makeEntity()); }));
}

std::shared_ptr<DataList> entityList()
{
    const auto list = rt::make<DataList>();
    list->setChildClassification(QStringLiteral("entity"));
    list->setChildFactory(entityFactory());
    return list;
}

TEST(DataList, WritesItemsAndReadsThemBackWithoutTakingTheContainerAsMetadata)
{
    // Registers the classes by name before a list is built or read.
    os::kernel::registerKernelClasses();
    const auto list = entityList();
    for (const char* title : {"a", "b"}) {
        const auto item = makeEntity();
        item->writeProperty(QStringLiteral("title"), QString::fromLatin1(title));
        list->addItem(rt::Value(item));
    }
    // Properties travel in an element of their own, beside the "data" container, and come back as
    // text.
    list->properties().set(QStringLiteral("page"), QStringLiteral("2"));

    const rt::XmlPtr written = list->getXML();
    EXPECT_EQ(written->localName(), QStringLiteral("collection"));
    ASSERT_TRUE(written->firstChild(QStringLiteral("data")));
    // The path is collection, data, entity: the items sit one level below the container, and both
    // are there.
    EXPECT_EQ(written->firstChild(QStringLiteral("data"))->child(QStringLiteral("entity"))->items().size(), 2U);
    EXPECT_FALSE(list->xml()) << "getXML without a stored element stores nothing";

    const auto read = entityList();
    read->setXML(written);
    ASSERT_EQ(read->length(), 2);
    EXPECT_EQ(read->getItemAt(1).get(QStringLiteral("title")).toString(), QStringLiteral("b"));
    EXPECT_EQ(read->properties().get(QStringLiteral("page")).toString(), QStringLiteral("2"));
    EXPECT_TRUE(read->metadata().isNull()) << "neither properties nor the items container are metadata";
    // Writing the list that was read gives equal markup, so nothing was lost or added on the way.
    EXPECT_TRUE(read->getXML()->equals(*written));
}

TEST(DataList, TakesTheFirstOtherElementAsMetadataAndKeepsPlainItemsToTheirNames)
{
    os::kernel::registerKernelClasses();
    const auto list = rt::make<DataList>();
    list->setChildClassification(QStringLiteral("row"));
    // The factory's object declares "id" with a null value. Reading fills names the object already
    // has, so id becomes "7" and the undeclared x is dropped.
    list->setChildFactory(rt::Value(rt::make<rt::Function>([](const rt::Value&, const rt::ValueList&) {
        return rt::Value(rt::PlainObject::create({{QStringLiteral("id"), rt::Value()}}));
    })));
    // The root need not be called "collection". The properties element is passed over, "type" is
    // the first other child and becomes the metadata, and "data" supplies the items.
    list->setXML(rt::Xml::parse(QStringLiteral("<page><properties/><type name=\"t\"/>"
                                               "<data><row><id>7</id><x>no</x></row></data></page>")));
    ASSERT_TRUE(list->metadata().as<rt::Xml>());
    EXPECT_EQ(list->metadata().as<rt::Xml>()->attribute(QStringLiteral("name")), QStringLiteral("t"));
    ASSERT_EQ(list->length(), 1);
    EXPECT_EQ(list->getItemAt(0).get(QStringLiteral("id")).toString(), QStringLiteral("7"));
    EXPECT_FALSE(list->getItemAt(0).has(QStringLiteral("x")));
}

TEST(DataList, ByteStreamCarriesClassificationsMetadataAndItems)
{
    os::kernel::registerKernelClasses();
    // The first argument is the source and the second the metadata; a null source leaves the list
    // with storage of its own.
    const auto list = rt::make<DataList>(rt::Value(), rt::Value(rt::Xml::parse(QStringLiteral("<meta><f/></meta>"))));
    list->setTypeClassification(QStringLiteral("rows"));
    list->setMetadataClassification(QStringLiteral("m"));
    list->addItem(rt::Value(rt::PlainObject::create({{QStringLiteral("n"), 1}})));
    // A plain text beside an object: stream items keep their own kind and need neither a factory
    // nor a child classification.
    list->addItem(QStringLiteral("two"));

    rt::ByteArray bytes;
    list->writeExternal(bytes);
    // Writing leaves the position at the end, so it is moved back for the reader to start at the
    // first byte.
    bytes.setPosition(0);
    const auto read = rt::make<DataList>();
    // Reading must replace the content: with this item kept, the length below would be 3 instead
    // of 2.
    read->addItem(QStringLiteral("stale"));
    read->readExternal(bytes);

    EXPECT_EQ(read->typeClassification(), QStringLiteral("rows"));
    EXPECT_EQ(read->metadataClassification(), QStringLiteral("m"));
    ASSERT_TRUE(read->metadata().as<rt::Xml>());
    EXPECT_TRUE(read->metadata().as<rt::Xml>()->equals(*rt::Xml::parse(QStringLiteral("<meta><f/></meta>"))));
    ASSERT_EQ(read->length(), 2);
    EXPECT_EQ(read->getItemAt(0).get(QStringLiteral("n")).toInt(), 1);
    EXPECT_EQ(read->getItemAt(1).toString(), QStringLiteral("two"));
}

TEST(DataList, SharesAGivenSourceAndClonesEmpty)
{
    os::kernel::registerKernelClasses();
    const auto array = rt::Array::create();
    const auto list = rt::make<DataList>(rt::Value(array), rt::Value(rt::Xml::parse(QStringLiteral("<m/>"))));
    // The array given to the constructor is the storage, so the item added through the list shows
    // up in it.
    list->addItem(1);
    EXPECT_EQ(array->length(), 1);
    // A clone has the same class but takes over neither the items nor the metadata.
    const auto copy = std::dynamic_pointer_cast<DataList>(list->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->length(), 0);
    EXPECT_TRUE(copy->metadata().isNull());
    EXPECT_TRUE(list->serialize().isNull());
}

} // namespace
