/*
 * Drives a keyed, XML-backed collection through its three faces: markup it writes and reads, items
 * reached by name through a dynamic value, and the events it sends. Named plain objects go in; the
 * checks then look at identity, index and length, so a replaced item can be told from an equal
 * one. Reading elements back depends on a child factory being set before the markup is assigned.
 * Event checks attach a recorder before the operation, since only later events are seen.
 */
#include "os/kernel/lang/Collection.h"

#include "os/kernel/KernelClasses.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/xml/XmlList.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::lang::Collection;

// The second argument picks the property that carries the name, so the same helper serves
// collections keyed by "name" and by "id".
rt::Value named(const QString& name, const QString& key = QStringLiteral("name"))
{
    return rt::Value(rt::PlainObject::create({{key, name}}));
}

rt::Value plainFactory()
{
    // Receiver and arguments are ignored and each call gives a fresh empty object, so whatever a
    // read item holds was filled in from its element.
    return rt::Value(rt::make<rt::Function>(
        [](const rt::Value&, const rt::ValueList&) { return rt::Value(rt::PlainObject::create()); }));
}

// Records every event of the given type that reaches the collection.
struct Recorder : rt::Object {
    std::vector<rt::EventPtr> events;
    void onEvent(const rt::EventPtr& event) { events.push_back(event); }
    void listen(Collection& collection, const QString& type)
    {
        collection.addEventListener(type, rt::Listener(this, &Recorder::onEvent));
    }
    std::shared_ptr<rt::PropertyChangeEvent> change(size_t index) const
    {
        // at() throws if too few events arrived, and the cast gives null for an event of another
        // class, so check the count before using the result.
        return std::dynamic_pointer_cast<rt::PropertyChangeEvent>(events.at(index));
    }
};

struct CollectionTest : ::testing::Test {
    void SetUp() override { os::kernel::registerKernelClasses(); }
};

TEST_F(CollectionTest, WritesWrapperOfItemElementsAndReadsItBack)
{
    const auto collection = rt::make<Collection>();
    collection->addItem(named(QStringLiteral("a")));
    collection->addItem(named(QStringLiteral("b")));

    const rt::XmlPtr xml = collection->getXML();
    EXPECT_EQ(xml->localName(), QStringLiteral("collection"));
    const rt::XmlPtr wrapper = xml->firstChild(QStringLiteral("collection"));
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->parent(), xml);
    const rt::XmlListPtr objects = wrapper->child(QStringLiteral("object"));
    ASSERT_EQ(objects->items().size(), 2U);
    EXPECT_EQ(objects->items()[1]->firstChild(QStringLiteral("name"))->text(), QStringLiteral("b"));
    // A second call returns the same element and must replace the item elements, not append to
    // them: still 2 objects, not 4.
    EXPECT_EQ(collection->getXML(), xml);
    EXPECT_EQ(xml->firstChild(QStringLiteral("collection"))->child(QStringLiteral("object"))->items().size(), 2U);

    const auto read = rt::make<Collection>();
    read->setChildFactory(plainFactory());
    auto xmlChangesPtr = rt::make<Recorder>();
    Recorder& xmlChanges = *xmlChangesPtr;
    xmlChanges.listen(*read, Collection::XML_CHANGE);
    // The root is named "styles" here and "collection" when written, so reading depends on the
    // wrapper inside the root and not on the root's own name.
    const rt::XmlPtr other = rt::Xml::parse(QStringLiteral("<styles>%1</styles>").arg(wrapper->toXMLString()));
    read->setXML(other);
    ASSERT_EQ(read->length(), 2);
    // Finding "b" at index 1 shows that the name came out of the element's content and that
    // document order was kept.
    EXPECT_TRUE(rt::Value(read).get(QStringLiteral("b")).strictEquals(read->getItemAt(1)));
    EXPECT_EQ(xmlChanges.events.size(), 1U);
    // The copy is a different object with the same content, so this separates comparison by
    // content from comparison by pointer.
    read->setXML(other->copy());
    EXPECT_EQ(xmlChanges.events.size(), 1U) << "an element equal in content changes nothing";

    read->setXML(rt::Xml::parse(QStringLiteral("<styles/>")));
    EXPECT_EQ(read->length(), 2) << "no wrapper leaves the items";
    // Unlike the missing wrapper above, a wrapper that is present does clear the list: "x" goes,
    // and no item replaces it because nothing can make one.
    const auto noFactory = rt::make<Collection>();
    noFactory->addItem(named(QStringLiteral("x")));
    noFactory->setXML(other);
    EXPECT_EQ(noFactory->length(), 0) << "without a factory every element is skipped";
}

TEST_F(CollectionTest, AddressesItemsByName)
{
    const auto collection = rt::make<Collection>();
    const rt::Value first = named(QStringLiteral("a"));
    const rt::Value second = named(QStringLiteral("b"));
    const rt::Value third = named(QStringLiteral("a"));
    // The names repeat on purpose, and the null takes index 3 without having a name. So there are
    // 4 items but only 3 keys, and lookup of "a" has to settle on the first match.
    for (const rt::Value& item : {first, second, third, rt::Value::null()})
        collection->addItem(item);
    const rt::Value proxy(collection);

    EXPECT_EQ(collection->keys(), (QStringList{"a", "b", "a"}));
    EXPECT_TRUE((proxy.get(QStringLiteral("a"))).strictEquals(first));

    const rt::Value replacement = named(QStringLiteral("a"));
    // Setting a name that exists replaces the first match in place: index 0 changes and the length
    // stays 4.
    proxy.set(QStringLiteral("a"), replacement);
    EXPECT_TRUE((collection->getItemAt(0)).strictEquals(replacement));
    EXPECT_EQ(collection->length(), 4);

    const rt::Value appended = named(QStringLiteral("z"));
    // No item is called "c", so the value goes to the end, at index 4, and its own name "z" is
    // overwritten with the key it was set under.
    proxy.set(QStringLiteral("c"), appended);
    EXPECT_TRUE((collection->getItemAt(4)).strictEquals(appended));
    EXPECT_EQ(appended.get(QStringLiteral("name")).toString(), QStringLiteral("c"));

    // This object is already in the list as "b" at index 1. Setting it under the new name "d"
    // renames it there and adds no second entry.
    proxy.set(QStringLiteral("d"), second);
    EXPECT_TRUE((collection->getItemAt(1)).strictEquals(second)) << "renamed where it stands";
    EXPECT_EQ(second.get(QStringLiteral("name")).toString(), QStringLiteral("d"));

    // Lookup follows the new attribute from here on; the added item has an "id" and no "name", so
    // it could not be found under the old setting.
    collection->setNameAttribute(QStringLiteral("id"));
    const rt::Value byId = named(QStringLiteral("k"), QStringLiteral("id"));
    collection->addItem(byId);
    EXPECT_TRUE((proxy.get(QStringLiteral("k"))).strictEquals(byId));
}

TEST_F(CollectionTest, AnnouncesListOperationsAndForwardsAGivenList)
{
    const auto own = rt::make<Collection>();
    auto changesPtr = rt::make<Recorder>();
    Recorder& changes = *changesPtr;
    changes.listen(*own, rt::PropertyChangeEvent::PROPERTY_CHANGE);
    auto ownListPtr = rt::make<Recorder>();
    Recorder& ownList = *ownListPtr;
    ownList.listen(*own, rt::CollectionEvent::COLLECTION_CHANGE);
    // Clearing an empty collection sends nothing, which is why the add and the second clear below
    // account for exactly 2 events.
    own->removeAll();
    EXPECT_TRUE(changes.events.empty());
    own->addItem(named(QStringLiteral("a")));
    own->removeAll();
    ASSERT_EQ(changes.events.size(), 2U);
    EXPECT_TRUE(changes.change(0)->kind.isNull());
    EXPECT_EQ(changes.change(0)->property.toString(), QStringLiteral("a"));
    EXPECT_EQ(changes.change(1)->kind, QStringLiteral("delete"));
    EXPECT_TRUE(changes.change(1)->property.isNull());
    EXPECT_TRUE(ownList.events.empty()) << "a list made by the collection is not forwarded";

    const auto list = rt::ArrayCollection::create();
    const auto given = rt::make<Collection>(rt::Value(list));
    auto forwardedPtr = rt::make<Recorder>();
    Recorder& forwarded = *forwardedPtr;
    forwarded.listen(*given, rt::CollectionEvent::COLLECTION_CHANGE);
    auto orderPtr = rt::make<Recorder>();
    Recorder& order = *orderPtr;
    // One recorder listens for both types, so its list keeps the order between them, which two
    // separate recorders would lose.
    order.listen(*given, rt::CollectionEvent::COLLECTION_CHANGE);
    order.listen(*given, rt::PropertyChangeEvent::PROPERTY_CHANGE);
    rt::Value(given).set(QStringLiteral("a"), named(QStringLiteral("a")));
    ASSERT_EQ(forwarded.events.size(), 1U);
    // The list changed, but the forwarded event names the collection as its target, so listeners
    // see the object they registered on.
    EXPECT_EQ(forwarded.events[0]->target().get(), given.get());
    EXPECT_EQ(list->length(), 1);
    // The list's own notification, then the handler's and the proxy's "propertyChange".
    ASSERT_EQ(order.events.size(), 3U);
    EXPECT_EQ(order.events[0]->type(), rt::CollectionEvent::COLLECTION_CHANGE);
    const auto handlerEvent = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(order.events[1]);
    const auto proxyEvent = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(order.events[2]);
    ASSERT_TRUE(handlerEvent && proxyEvent);
    EXPECT_EQ(proxyEvent->source.objectPtr(), given.get());
    // Both events are property changes for one assignment; the source is what tells them apart.
    EXPECT_NE(handlerEvent->source.objectPtr(), given.get());
}

} // namespace
