/*
 * Checks the array helpers on plain arrays and on collections, which show a sorted and filtered
 * view over a source array. The tests mostly call a helper and compare the contents as texts. They
 * fix the points on which the helpers differ: loose or strict comparison, one or all occurrences
 * removed, view or source, and content or identity. Null arguments, a list passed as both source
 * and target, and indexes at the edges are covered as well.
 */
#include "os/kernel/util/ArrayUtils.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::util::ArrayUtils;
using rt::Array;
using rt::ArrayCollection;
using rt::Value;

// For a collection this gives the view, sorted and filtered, and not the source. Tests that care
// about the source read it separately.
QStringList texts(const rt::IList& list)
{
    return list.toArray()->toStringList();
}

TEST(ArrayUtils, MembershipIsLooseAndRemovalOfOneIsStrict)
{
    auto array = Array::of({1, "a", 2});
    EXPECT_TRUE(ArrayUtils::contains(array, "1"));
    EXPECT_FALSE(ArrayUtils::contains(nullptr, 1));
    // Searching is loose, so the text "2" finds the number 2 at index 2. Removal is strict, so
    // below the text "1" leaves the number 1 in place.
    EXPECT_EQ(ArrayUtils::getItemIndex(array, "2"), 2);
    EXPECT_EQ(ArrayUtils::getItemIndex(nullptr, 1), -1);
    EXPECT_FALSE(ArrayUtils::removeItem(array, "1"));
    EXPECT_TRUE(ArrayUtils::removeItem(array, 1));
    EXPECT_EQ(array->toStringList(), QStringList({"a", "2"}));
}

TEST(ArrayUtils, RemoveAndAddItems)
{
    auto array = Array::of({"a", "a", "b", "a"});
    // Removes every occurrence of a listed item, where removeItem() takes an item to remove
    // singly.
    ArrayUtils::removeItems(array, Array::of({"a"}));
    EXPECT_EQ(array->toStringList(), QStringList({"b"}));
    auto numbers = Array::of({1, "2", 3});
    // The list shrinks while it also says what to remove. A plain forward walk would skip items,
    // yet all three must go.
    ArrayUtils::removeItems(numbers, numbers); // the items are the array itself
    EXPECT_EQ(numbers->length(), 0);

    auto target = Array::of({1});
    // With true, items already present are skipped, including those just added: from {1, 2, 2} the
    // 1 is skipped, the first 2 added and the second skipped.
    ArrayUtils::addItems(target, Array::of({1, 2, 2}), true);
    EXPECT_EQ(target->toStringList(), QStringList({"1", "2"}));
    ArrayUtils::addItems(target, Array::of({1}));
    EXPECT_EQ(target->length(), 3);
    ArrayUtils::addItems(target, nullptr);
    // Adding null changed nothing, so the length is still 3, and filling overwrites the items
    // without changing it.
    ArrayUtils::fillWith(target, 0);
    EXPECT_EQ(target->toStringList(), QStringList({"0", "0", "0"}));

    auto collection = ArrayCollection::of({"x"});
    ArrayUtils::addAllElements(Value(Array::of({"y", "z"})), Value(collection));
    // Source and target are the same, so only the three items present at the start may be added;
    // following the growing list would never end.
    ArrayUtils::addAllElements(Value(collection), Value(collection));
    EXPECT_EQ(texts(*collection), QStringList({"x", "y", "z", "x", "y", "z"}));
}

struct ReindexCase {
    int from;
    int to;
    const char* expected;
};

class Reindex : public ::testing::TestWithParam<ReindexCase> {};

TEST_P(Reindex, MovesTheItemBeforeTheOneAtTheTargetIndex)
{
    auto collection = ArrayCollection::of({"a", "b", "c", "d"});
    ArrayUtils::reindexElement(GetParam().from, GetParam().to, collection);
    EXPECT_EQ(texts(*collection).join(""), GetParam().expected);
}

// The target index counts positions before the move. From 0 to 2, "a" lands before "c", giving
// "bacd". Index 4, the length, means the end. From 0 to 1 nothing changes, as "a" already stands
// before "b".
INSTANTIATE_TEST_SUITE_P(Cases, Reindex,
                         ::testing::Values(ReindexCase{0, 2, "bacd"}, ReindexCase{3, 1, "adbc"},
                                           ReindexCase{1, 4, "acdb"}, ReindexCase{2, 2, "abcd"},
                                           ReindexCase{0, 1, "abcd"}));

TEST(ArrayUtils, ReindexElementLogsAndRejectsIndexesOutside)
{
    rt::LogCapture log;
    auto one = ArrayCollection::of({"a"});
    // Index 2 is outside a list of one item, but equal indexes mean no move and raise no error.
    // The next call is valid too, since its target equals the length.
    ArrayUtils::reindexElement(2, 2, one);
    ArrayUtils::reindexElement(0, 1, one);
    EXPECT_EQ(texts(*one), QStringList({"a"}));
    try {
        ArrayUtils::reindexElement(0, 2, one);
        FAIL() << "no error";
    } catch (const rt::RangeError& e) {
        EXPECT_EQ(e.message(), "Invalid index - ci: 0, ni: 2, clength: 1");
    }
    EXPECT_THROW(ArrayUtils::reindexElement(-1, 0, one), rt::RangeError);
    // The first message comes from the call that moved nothing, so logging happens even then.
    EXPECT_EQ(log.messages().first(), "reIndexElement: from index 2 to index 2");
}

TEST(ArrayUtils, CloneOfASortedFilteredCollectionHoldsAllSourceItemsInSourceOrder)
{
    auto original = ArrayCollection::of({3, 1, 2});
    original->setSort(rt::Sort::create());
    original->setFilterFunction([](const Value& v) { return v.toInt() != 2; });
    original->refresh();
    ASSERT_EQ(texts(*original), QStringList({"1", "3"}));

    // The clone is built from the source, so the 2 hidden by the filter is back and the order is
    // 3, 1, 2. Sort and filter are not carried over.
    auto copy = ArrayUtils::cloneArrayCollection(original);
    EXPECT_EQ(texts(*copy), QStringList({"3", "1", "2"}));
    EXPECT_NE(copy->source(), original->source());
    EXPECT_EQ(copy->sort(), nullptr);
    EXPECT_EQ(copy->filterFunction(), nullptr);

    // With true both collections stand on one source array, so a change to it concerns both.
    auto shared = ArrayUtils::cloneArrayCollection(original, true);
    EXPECT_EQ(shared->source(), original->source());
    EXPECT_EQ(ArrayUtils::cloneArrayCollection(nullptr), nullptr);
}

TEST(ArrayUtils, RemovalFromCollectionsUsesTheViewsIndex)
{
    auto collection = ArrayCollection::of({"c", "a", "b", "a"});
    collection->setSort(rt::Sort::create());
    collection->refresh();
    // Sorted, the view reads a, a, b, c, which puts "b" at 2.
    EXPECT_EQ(ArrayUtils::removeFromArrayCollection(collection, "b"), 2);
    EXPECT_EQ(ArrayUtils::removeFromListCollectionView(collection, "z"), -1);
    EXPECT_EQ(ArrayUtils::removeFromListCollectionView(nullptr, "a"), -1);
    // Each listed item removes one occurrence: from a, a, c one "a" and the "c" go, and the other
    // "a" stays. The removal reaches the source as well.
    ArrayUtils::removeAllFormArrayCollecion(collection, ArrayCollection::of({"a", "c"}));
    EXPECT_EQ(texts(*collection), QStringList({"a"}));
    EXPECT_EQ(collection->source()->toStringList(), QStringList({"a"}));
}

TEST(ArrayUtils, OneLineStrings)
{
    auto array = Array::of({1, Value(Array::of({2, 3})), Value::null()});
    EXPECT_EQ(ArrayUtils::toOneLineString(array), "[1, [2, 3], null]");
    EXPECT_EQ(ArrayUtils::toOneLineString(Array::of({Value(ArrayCollection::of({1, 2}))})), "[AC[1, 2]]");
    EXPECT_EQ(ArrayUtils::toOneLineString(nullptr), "null");
    EXPECT_EQ(ArrayUtils::toOneLineString(Array::create()), "[]");
    auto records = Array::of({Value(rt::PlainObject::create({{"name", "x"}})), Value(), 5});
    // With a property name each item is replaced by that property. An undefined item prints as
    // null, while the number 5, which has no "name", prints as undefined.
    EXPECT_EQ(ArrayUtils::toOneLineString(records, "name"), "[x, null, undefined]");
    // The given opening replaces the whole "AC[" and not just the bracket.
    EXPECT_EQ(ArrayUtils::toOneLineStringAC(ArrayCollection::of({1}), {}, "<", ">"), "<1>");
    EXPECT_EQ(ArrayUtils::toOneLineStringAC(ArrayCollection::of({1, Value()})), "AC[1, null]");
}

TEST(ArrayUtils, Equality)
{
    // Nested arrays are compared by content, other items strictly. Two plain objects with equal
    // members are therefore still different.
    EXPECT_TRUE(ArrayUtils::equalArrays(Array::of({1, Value(Array::of({2}))}), Array::of({1, Value(Array::of({2}))})));
    EXPECT_FALSE(ArrayUtils::equalArrays(Array::of({1}), Array::of({"1"})));
    EXPECT_FALSE(ArrayUtils::equalArrays(Array::of({Value(Array::of({2}))}), Array::of({2})));
    EXPECT_FALSE(ArrayUtils::equalArrays(Array::of({Value(rt::PlainObject::create({{"a", 1}}))}),
                                         Array::of({Value(rt::PlainObject::create({{"a", 1}}))})));
    EXPECT_FALSE(ArrayUtils::equalArrays(Array::of({1}), nullptr));
    EXPECT_FALSE(ArrayUtils::equalArrays(Array::of({1}), Array::of({1, 2})));

    auto a = ArrayCollection::of({1, 2});
    auto b = ArrayCollection::of({1, 2});
    EXPECT_TRUE(ArrayUtils::equalArrayCollection(a, b));
    EXPECT_FALSE(ArrayUtils::equalArrayCollection(a, nullptr));
    a->setSort(rt::Sort::create());
    EXPECT_FALSE(ArrayUtils::equalArrayCollection(a, b));
    // Sharing the same sort object makes the two equal again.
    b->setSort(a->sort());
    EXPECT_TRUE(ArrayUtils::equalArrayCollection(a, b));
    // This filter lets everything through, so the visible items stay the same. The collections
    // differ because one has a filter and the other has none.
    a->setFilterFunction([](const Value&) { return true; });
    EXPECT_FALSE(ArrayUtils::equalArrayCollection(a, b));
}

} // namespace
