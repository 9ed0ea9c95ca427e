/*
 * Checks property lookups, removal, conversion and parent search on an array, a vector and a list.
 * A parameterised fixture builds the same items in each of the three kinds, so one set of
 * expectations runs once per kind, while separate tests pin down where the kinds differ, such as
 * loose or strict comparison. Items are mostly small objects holding just an id, and results are
 * read back as id texts, positions or lengths. Where identity matters instead of content, the
 * tests compare pointers.
 */
#include "os/kernel/util/CollectionUtils.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::util::CollectionUtils;
using rt::Array;
using rt::Value;

// The id keeps the type it is given, so withId(2) and withId("2") are different items that only a
// loose comparison treats as equal.
Value withId(const Value& id)
{
    return Value(rt::PlainObject::create({{"id", id}}));
}

// Each id is turned into text, so the number 2 and the string "2" both come out as "2"; the order
// of the list is kept.
QStringList ids(const rt::IList& list)
{
    QStringList out;
    for (int i = 0; i < list.length(); ++i)
        out << list.getItemAt(i).get("id").toString();
    return out;
}

// The same lookups on an array, a vector and a list of the same items.
class EachKind : public ::testing::TestWithParam<const char*> {
protected:
    // The items are moved into the kind named by the parameter; a name other than "array" or
    // "vector" falls through to the list.
    Value collectionOf(rt::ValueList items) const
    {
        const QString kind = GetParam();
        if (kind == u"array")
            return Value(Array::create(std::move(items)));
        if (kind == u"vector")
            return Value(rt::Vector::create("Object", std::move(items)));
        return Value(rt::ArrayList::create(Array::create(std::move(items))));
    }
};

TEST_P(EachKind, RemoveItemsByPropertyTakesAdjacentMatchesToo)
{
    // The two matches are neighbours at 1 and 2. A forward loop that removed index 1 and then
    // stepped on to 2 would miss the second, which has just moved down to 1.
    const Value collection = collectionOf({withId(1), withId(2), withId("2"), withId(3)});
    const auto removed = CollectionUtils::removeItemsByProperty(collection, "id", 2);
    EXPECT_EQ(ids(*removed), QStringList({"2", "2"}));
    // Removal changes the collection itself: four items become two, and id 3 moves from index 3 to
    // index 1.
    EXPECT_EQ(CollectionUtils::toArray(collection)->length(), 2);
    EXPECT_EQ(CollectionUtils::getItemIndexByProperty(collection, "id", 3), 1);
}

TEST_P(EachKind, LookupsByPropertyAndByTheItemItself)
{
    // Bare values, an absent item and objects are mixed on purpose, so a lookup by "id" has to
    // pass over items without that property. The id 1 sits at indexes 2 and 5.
    const Value collection = collectionOf({Value(0), Value(), withId(1), Value(2), withId("x"), withId(1)});
    EXPECT_EQ(CollectionUtils::getItemIndexByProperty(collection, "id", "1"), 2);
    EXPECT_EQ(CollectionUtils::getItemsByProperty(collection, "id", 1)->length(), 2);
    // With no property the item itself is compared; 0 and absent items never match.
    EXPECT_EQ(CollectionUtils::getItemByProperty(collection, "", "2").toInt(), 2);
    EXPECT_EQ(CollectionUtils::getItemIndexByProperty(collection, "", 0), -1);
    // A null property name counts as no property, just like the empty one.
    EXPECT_EQ(CollectionUtils::getItemIndexByProperty(collection, QString(), Value()), -1);
    EXPECT_TRUE(CollectionUtils::getItemByProperty(collection, "id", 9).isUndefined());
    EXPECT_TRUE(CollectionUtils::isCollection(collection));
    // The last argument is a count, cut off at the end: from index 3 only three of the ten
    // requested items exist.
    EXPECT_EQ(CollectionUtils::getItemsAt(collection, 3, 10)->length(), 3);
    EXPECT_EQ(CollectionUtils::getItemsAt(collection, 2, 2)->getItemAt(1).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, ::testing::Values("array", "vector", "list"));

TEST(CollectionUtils, NoCollectionGivesTheEmptyResult)
{
    // The plain object is here because being an object is not enough to count as a collection.
    for (const Value& none : {Value("text"), Value(5), Value(), Value(rt::PlainObject::create())}) {
        EXPECT_EQ(CollectionUtils::getItemIndexByProperty(none, "id", 1), -1);
        // For the source "text" the value searched for equals the source itself; still nothing is
        // found, as a lone value is not treated as a collection of one.
        EXPECT_TRUE(CollectionUtils::getItemByProperty(none, "", "text").isUndefined());
        EXPECT_EQ(CollectionUtils::getItemsByProperty(none, "id", 1)->length(), 0);
        EXPECT_EQ(CollectionUtils::getItemsAt(none, 0, 1)->length(), 0);
        EXPECT_EQ(CollectionUtils::getItemIndex(none, 1), -1);
        EXPECT_TRUE(CollectionUtils::removeItem(none, 1).isUndefined());
        EXPECT_FALSE(CollectionUtils::isCollection(none));
        EXPECT_EQ(CollectionUtils::toList(none), nullptr);
        EXPECT_EQ(CollectionUtils::toArray(none), nullptr);
        EXPECT_EQ(CollectionUtils::toVector(none), nullptr);
    }
}

TEST(CollectionUtils, IndexIsLooseButRemovalIsStrictInArrays)
{
    const Value array(Array::of({1}));
    EXPECT_EQ(CollectionUtils::getItemIndex(array, "1"), 0);
    // The string "1" finds the number 1 by index but does not remove it; only a value of the same
    // type does.
    EXPECT_TRUE(CollectionUtils::removeItem(array, "1").isUndefined());
    EXPECT_EQ(CollectionUtils::removeItem(array, 1).toInt(), 1);
    EXPECT_EQ(array.get("length").toInt(), 0);
    // A list answers with its own strict index.
    const Value list(rt::ArrayList::create(Array::of({1})));
    EXPECT_EQ(CollectionUtils::getItemIndex(list, "1"), -1);
}

TEST(CollectionUtils, ConversionsKeepWhatIsAlreadyOfTheKind)
{
    auto array = Array::of({1, 2});
    EXPECT_EQ(CollectionUtils::toArray(Value(array)), array);
    auto list = rt::ArrayList::create();
    auto target = rt::ArrayList::create();
    // The source is already a list, so it comes back as it is and the target stays empty. With an
    // array as source, the target is filled and returned.
    EXPECT_EQ(CollectionUtils::toList(Value(list), target), list);
    EXPECT_EQ(target->length(), 0);
    EXPECT_EQ(CollectionUtils::toList(Value(array), target), target);
    EXPECT_EQ(target->length(), 2);
    EXPECT_EQ(CollectionUtils::toList(Value(array))->length(), 2);
    // The array made from a list is a different object from the one the list is built on.
    EXPECT_NE(CollectionUtils::toArray(Value(list)), list->source());

    auto vector = CollectionUtils::toVector(Value(array));
    ASSERT_TRUE(vector);
    EXPECT_EQ(vector->length(), 2);
    EXPECT_EQ(CollectionUtils::toVector(Value(vector)), vector);
    EXPECT_EQ(CollectionUtils::toArray(Value(vector))->length(), 2);
    EXPECT_TRUE(CollectionUtils::isVector(Value(vector)));
    // Besides an instance, a type name and the class value itself are accepted.
    EXPECT_TRUE(CollectionUtils::isVector("Vector.<String>"));
    EXPECT_TRUE(CollectionUtils::isVector(rt::Vector::staticClass().value()));
    EXPECT_FALSE(CollectionUtils::isVector(Value(array)));
    EXPECT_FALSE(CollectionUtils::isVector(Value()));
}

TEST(CollectionUtils, GetParentSearchesTheTreeDepthFirst)
{
    const Value leaf = withId("leaf");
    const Value middle(rt::PlainObject::create({{"children", Value(rt::ArrayList::create(Array::of({leaf})))}}));
    // Children that are not a collection must be passed over, so that the search goes on to the
    // sibling "middle".
    const Value empty(rt::PlainObject::create({{"children", 0}}));
    const Value root(rt::PlainObject::create({{"children", Value(Array::of({empty, middle}))}}));
    // Pointers are compared, because the answer must be the very node in the tree and not one with
    // equal content.
    EXPECT_EQ(CollectionUtils::getParent(root, leaf).objectPtr(), middle.objectPtr());
    EXPECT_EQ(CollectionUtils::getParent(root, middle).objectPtr(), root.objectPtr());
    EXPECT_TRUE(CollectionUtils::getParent(root, root).isUndefined());
    // A collection root: absent items are skipped.
    EXPECT_EQ(CollectionUtils::getParent(Value(Array::of({Value(), root})), leaf).objectPtr(), middle.objectPtr());
    // A node that is only equal to a child is not that child.
    EXPECT_TRUE(CollectionUtils::getParent(root, withId("leaf")).isUndefined());

    // Children that lead back to an ancestor end the search instead of looping.
    auto loop = rt::PlainObject::create();
    // The object is its own child, the shortest possible cycle.
    loop->set("children", Value(Array::of({Value(loop)})));
    EXPECT_TRUE(CollectionUtils::getParent(Value(loop), leaf).isUndefined());
    loop->set("children", Value::null()); // break the cycle for the leak check
}

} // namespace
