/*
 * Exercises array-backed lists, the sort, and sorted or filtered views over a list, mostly by
 * comparing item order and logged change events after each edit. An edit made through a view goes
 * to the underlying list, and the change comes back from the view in view positions, which can
 * differ from list positions. Event logs are attached after the setup, so they hold just the
 * changes a test makes afterwards. A sort or filter set on a view waits for a refresh before it
 * takes effect.
 */
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/collections/CollectionEventKind.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"

#include <gtest/gtest.h>

namespace {

using rt::Array;
using rt::ArrayCollection;
using rt::ArrayList;
using rt::Value;

// Records the collection changes of one list: "kind@location" (with
// "<-oldLocation" for moves), and the target of each event.
struct ChangeLog {
    // The listener captures this, so a log must not be copied or moved and has to be alive
    // whenever the list dispatches an event.
    explicit ChangeLog(rt::IList& list)
    {
        listener = rt::Listener::function([this](const rt::EventPtr& e) {
            // The cast is unchecked; it relies on the listener being attached to COLLECTION_CHANGE
            // alone.
            auto change = std::static_pointer_cast<rt::CollectionEvent>(e);
            QString entry = change->kind + u'@' + QString::number(change->location);
            // A move from position 0 to 2 is recorded as "move@2<-0"; the other kinds log one
            // position.
            if (change->kind == rt::CollectionEventKind::MOVE)
                entry += QStringLiteral("<-") + QString::number(change->oldLocation);
            entries << entry;
            // Raw pointers suffice here because the tests compare targets by address and do not
            // read through them.
            targets.push_back(e->targetObject());
            // Holding the events lets a test look into their items after the dispatch is over.
            events.push_back(change);
        });
        list.addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    }
    rt::Listener listener;
    QStringList entries;
    std::vector<rt::Object*> targets;
    std::vector<rt::CollectionEventPtr> events;
};

// Reads through the IList interface, so for a view the result is the order after its sort and
// filter.
QStringList texts(const rt::IList& list)
{
    QStringList out;
    for (int i = 0; i < list.length(); ++i)
        out << list.getItemAt(i).toString();
    return out;
}

// Each call makes a new object, so two records with the same code are still different items to an
// identity lookup.
rt::PlainObjectPtr record(const QString& code, int rank = 0)
{
    return rt::PlainObject::create({{"code", code}, {"rank", rank}});
}

TEST(ArrayList, ItsStorageIsTheGivenArray)
{
    auto source = Array::of({"a", "b"});
    auto list = ArrayList::create(source);
    list->addItem("c");
    // Inserting at 0 shifts the others up: a, b, c becomes z, a, b, c in the source as well.
    list->addItemAt("z", 0);
    EXPECT_EQ(source->toStringList(), QStringList({"z", "a", "b", "c"}));
    // Replacing and removing both hand back the item that was there before: "z" at 0 gives way to
    // "y", then index 1 holds "a".
    EXPECT_EQ(list->setItemAt("y", 0).toString(), "z");
    EXPECT_EQ(list->removeItemAt(1).toString(), "a");
    EXPECT_EQ(source->toStringList(), QStringList({"y", "b", "c"}));
    // toArray is a copy; the source stays the list's storage.
    auto copy = list->toArray();
    copy->push("d");
    EXPECT_EQ(list->length(), 3);
    list->removeAll();
    EXPECT_EQ(source->length(), 0);
    // Emptying the list clears the array in place, so whoever holds the source still shares it
    // with the list.
    EXPECT_EQ(list->source(), source);
}

TEST(ArrayList, IndexesOutsideTheListRaiseRangeError)
{
    auto list = ArrayList::create(Array::of({1}));
    EXPECT_THROW(list->getItemAt(-1), rt::RangeError);
    EXPECT_THROW(list->getItemAt(1), rt::RangeError);
    // The item comes first and the index second. Replacing at index 1 of a one-item list fails,
    // because no item is there yet.
    EXPECT_THROW(list->setItemAt(2, 1), rt::RangeError);
    EXPECT_THROW(list->removeItemAt(1), rt::RangeError);
    EXPECT_THROW(list->addItemAt(2, 2), rt::RangeError);
    // An index equal to the length is a valid insertion point and appends; one further would leave
    // a gap and is refused.
    EXPECT_NO_THROW(list->addItemAt(2, 1));
}

TEST(ArrayList, FindsObjectsByIdentityAndPrimitivesStrictly)
{
    auto a = record("a");
    auto twin = record("a");
    auto list = ArrayList::create(Array::of({1, "1", Value(a)}));
    EXPECT_EQ(list->getItemIndex(1), 0);
    EXPECT_EQ(list->getItemIndex("1"), 1);
    // The int 1 and the double 1.0 count as the same number, while the text "1" and true do not
    // match it.
    EXPECT_EQ(list->getItemIndex(1.0), 0);
    EXPECT_EQ(list->getItemIndex(Value(a)), 2);
    // The twin has the same code and rank, yet it is another object and so is not found.
    EXPECT_EQ(list->getItemIndex(Value(twin)), -1);
    EXPECT_EQ(list->getItemIndex(true), -1);
}

TEST(ArrayList, AnnouncesEveryChangeNamingItselfAsTarget)
{
    auto list = ArrayList::create();
    ChangeLog log(*list);
    // The list goes through [a], [b, a], [b, c], an update that moves nothing, [c], [] and finally
    // [x].
    list->addItem("a");
    list->addItemAt("b", 0);
    list->setItemAt("c", 1);
    list->itemUpdated("c", "p", 1, 2);
    list->removeItemAt(0);
    list->removeAll();
    list->setSource(Array::of({"x"}));
    // Updates and resets carry -1 because they name no position, and a new source is announced as
    // a reset just as removeAll is.
    EXPECT_EQ(log.entries,
              QStringList({"add@0", "add@0", "replace@1", "update@-1", "remove@0", "reset@-1", "reset@-1"}));
    for (rt::Object* target : log.targets)
        EXPECT_EQ(target, list.get());
    // Entry 2 is the replace. Its item is a property change holding the old and new values, not
    // the new item itself.
    auto replaced = log.events[2]->items.at(0).as<rt::PropertyChangeEvent>();
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->oldValue.toString(), "a");
    EXPECT_EQ(replaced->newValue.toString(), "c");
    auto updated = log.events[3]->items.at(0).as<rt::PropertyChangeEvent>();
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->source.toString(), "c");
    EXPECT_EQ(updated->property.toString(), "p");
}

TEST(Sort, OrdersByFieldsWithAbsentValuesFirstAndKeepsTiesInOrder)
{
    rt::ValueList items{Value(record("b", 2)), Value(record("a", 2)), Value(record("c", 1)),
                        Value(rt::PlainObject::create({{"rank", 3}}))};
    // The last record has no code. As the text "undefined" it would sort after "c", so its first
    // place shows that an absent value is ranked apart from texts.
    rt::Sort::byField("code")->sort(items);
    QStringList codes;
    for (const Value& v : items)
        codes << v.get("code").toString();
    EXPECT_EQ(codes, QStringList({"undefined", "a", "b", "c"}));

    // Each field gives a name, a descending flag and a numeric flag. Rank 1 puts "c" first, the
    // two records of rank 2 follow as "b", "a", and rank 3 comes last.
    rt::Sort byRankThenCodeDescending({{"rank", false, false}, {"code", true, false}});
    byRankThenCodeDescending.sort(items);
    codes.clear();
    for (const Value& v : items)
        codes << v.get("code").toString();
    EXPECT_EQ(codes, QStringList({"c", "b", "a", "undefined"}));

    // Texts compare as texts unless the field is numeric.
    rt::ValueList numbers{"10", "9", "100"};
    // Without fields the items themselves are compared, character by character, so "100" comes
    // before "9".
    rt::Sort().sort(numbers);
    EXPECT_EQ(Array::create(numbers)->toStringList(), QStringList({"10", "100", "9"}));
    rt::Sort({{"", false, true}}).sort(numbers);
    EXPECT_EQ(Array::create(numbers)->toStringList(), QStringList({"9", "10", "100"}));
}

// The test framework builds a new fixture for each test, so edits to the records do not carry
// over. The source must be declared before the view, which is created from it.
struct SortedView : ::testing::Test {
    rt::ArrayPtr source = Array::of({Value(record("c")), Value(record("a")), Value(record("d")), Value(record("b"))});
    std::shared_ptr<ArrayCollection> view = ArrayCollection::create(source);

    // Reads the code of each record in the order the given list or view presents them.
    static QStringList codes(const rt::IList& list)
    {
        QStringList out;
        for (int i = 0; i < list.length(); ++i)
            out << list.getItemAt(i).get("code").toString();
        return out;
    }
    // The filter copies the hidden code because the view keeps the function after this call
    // returns. Refresh comes last so that it applies both settings; hiding "d" leaves a, b, c.
    void sortAndHide(const QString& hidden)
    {
        view->setSort(rt::Sort::byField("code"));
        view->setFilterFunction([hidden](const Value& item) { return item.get("code").toString() != hidden; });
        view->refresh();
    }
};

TEST_F(SortedView, SortAndFilterTakeEffectAtRefreshAndLeaveTheListInSourceOrder)
{
    view->setSort(rt::Sort::byField("code"));
    // The sort is set but not yet applied, so the source order still shows.
    EXPECT_EQ(codes(*view), QStringList({"c", "a", "d", "b"}));
    sortAndHide("d");
    EXPECT_EQ(codes(*view), QStringList({"a", "b", "c"}));
    EXPECT_EQ(codes(*view->list()), QStringList({"c", "a", "d", "b"}));
    // Source item 0 is "c", third in the view. Source item 2 is the hidden "d", which the view
    // reports as absent although the list holds it.
    EXPECT_EQ(view->getItemIndex(source->at(0)), 2);
    EXPECT_EQ(view->getItemIndex(source->at(2)), -1);
    EXPECT_EQ(view->toArray()->length(), 3);
    EXPECT_THROW(view->getItemAt(3), rt::RangeError);
    // Clearing the sort and the filter also needs a refresh to bring back the source order.
    view->setSort(nullptr);
    view->setFilterFunction(std::shared_ptr<rt::Function>());
    view->refresh();
    EXPECT_EQ(codes(*view), QStringList({"c", "a", "d", "b"}));
}

TEST_F(SortedView, ChangesThroughTheViewReachTheSourceAndComeBackInViewPositions)
{
    sortAndHide("d");
    ChangeLog log(*view);
    view->addItemAt(Value(record("aa")), 0); // sorted: appended to the list, placed by the sort
    EXPECT_EQ(codes(*view), QStringList({"a", "aa", "b", "c"}));
    EXPECT_EQ(source->at(4).get("code").toString(), "aa");
    view->addItem(Value(record("d"))); // filtered out: reaches the list only
    EXPECT_EQ(source->length(), 6);
    // View position 0 is "a", which sits at list index 1; the removal has to find the item in the
    // list rather than reuse the view index.
    EXPECT_EQ(view->removeItemAt(0).get("code").toString(), "a");
    EXPECT_EQ(codes(*view->list()), QStringList({"c", "d", "b", "aa", "d"}));
    // "aa" is logged at 1, its sorted place, not at the requested 0. The second "d" leaves no
    // entry because the filter hides it.
    EXPECT_EQ(log.entries, QStringList({"add@1", "remove@0"}));
    for (rt::Object* target : log.targets)
        EXPECT_EQ(target, view.get());
}

TEST_F(SortedView, RemoveAllTakesOnlyTheItemsInView)
{
    sortAndHide("d");
    view->removeAll();
    EXPECT_EQ(view->length(), 0);
    // The hidden "d" survives, so clearing a filtered view does not empty the list beneath it.
    EXPECT_EQ(codes(*view->list()), QStringList({"d"}));
}

TEST_F(SortedView, AnUpdatedItemMovesToItsNewPlaceOrLeavesTheView)
{
    sortAndHide("d");
    ChangeLog log(*view);
    // This value refers to the same record the view holds, so setting its code changes the item in
    // place.
    auto a = source->at(1);
    a.set("code", "z");
    // "a" becomes "z" and goes from position 0 to 2, counted after it has been taken out. The move
    // is logged before the update.
    view->itemUpdated(a, "code", "a", "z");
    EXPECT_EQ(codes(*view), QStringList({"b", "c", "z"}));
    a.set("code", "d");
    // The new code matches the hidden one, so the view reports a removal at 2 and no update.
    view->itemUpdated(a, "code", "z", "d");
    EXPECT_EQ(codes(*view), QStringList({"b", "c"}));
    EXPECT_EQ(log.entries, QStringList({"move@2<-0", "update@-1", "remove@2"}));
}

TEST_F(SortedView, AReplacedItemTakesItsPlaceInTheSort)
{
    sortAndHide("d");
    ChangeLog log(*view);
    view->list()->setItemAt(Value(record("bb")), 1); // "a" becomes "bb"
    EXPECT_EQ(codes(*view), QStringList({"b", "bb", "c"}));
    // A replacement can change the sorted place, so it is announced in two steps: "a" leaves
    // position 0, then "bb" enters between "b" and "c" at 1.
    EXPECT_EQ(log.entries, QStringList({"remove@0", "add@1"}));
}

TEST(ListCollectionView, FilterWithoutSortKeepsListOrderForNewItems)
{
    auto list = ArrayList::create(Array::of({1, 2, 3, 4}));
    auto view = rt::ListCollectionView::create(list);
    // Even numbers pass, so the view starts as 2, 4.
    view->setFilterFunction([](const Value& v) { return v.toInt() % 2 == 0; });
    view->refresh();
    ChangeLog log(*view);
    list->addItemAt(6, 2); // list 1 2 6 3 4
    list->addItemAt(5, 0);
    // View position 1 holds 6, which by now is at list index 3, so 8 is inserted there.
    view->addItemAt(8, 1); // before 6 in the view, so before 6 in the list
    EXPECT_EQ(texts(*view), QStringList({"2", "8", "6", "4"}));
    EXPECT_EQ(texts(*list), QStringList({"5", "1", "2", "8", "6", "3", "4"}));
    // The odd 5 is filtered out and logs nothing, though it shifts the list indexes behind the
    // view.
    EXPECT_EQ(log.entries, QStringList({"add@1", "add@1"}));
}

TEST(ListCollectionView, WithoutSortOrFilterForwardsTheListsEventsAsItsOwn)
{
    auto list = ArrayList::create();
    auto view = rt::ListCollectionView::create(list);
    ChangeLog log(*view);
    list->addItem("a");
    EXPECT_EQ(log.entries, QStringList({"add@0"}));
    // The event names the view as its target, although the change was made on the list.
    EXPECT_EQ(log.targets.at(0), view.get());
}

TEST(ArrayCollection, SharesItsSourceAndReadsLikeAnArray)
{
    auto source = Array::of({"a", "b"});
    auto collection = ArrayCollection::create(source);
    EXPECT_EQ(collection->source(), source);
    collection->addItem("c");
    EXPECT_EQ(source->length(), 3);
    EXPECT_EQ(collection->readProperty("1").toString(), "b");
    EXPECT_EQ(collection->readProperty("length").toInt(), 3);
    // With three items "2" is the last valid index and "3" is one past it.
    EXPECT_TRUE(collection->containsProperty("2"));
    EXPECT_FALSE(collection->containsProperty("3"));
    collection->writeProperty("0", "z");
    EXPECT_EQ(source->at(0).toString(), "z");
    EXPECT_EQ(collection->toString(), "z,b,c");
    // A plain array is no list; a collection is.
    EXPECT_FALSE(Value(source).is<rt::IList>());
    EXPECT_TRUE(Value(collection).is<rt::IList>());
    EXPECT_TRUE(rt::IList::staticClass().isInstance(Value(collection)));
    EXPECT_FALSE(rt::IList::staticClass().isInstance(Value(source)));
    // A null source leaves the collection with an empty array of its own, so source() can still be
    // used afterwards.
    collection->setSource(nullptr);
    EXPECT_EQ(collection->length(), 0);
    ASSERT_TRUE(collection->source());
}

TEST(ArrayCollection, AListDoesNotKeepItsViewAliveAndForgetsItWhenItGoes)
{
    auto list = ArrayList::create();
    std::weak_ptr<rt::ListCollectionView> weakView;
    {
        // This is the sole owning reference to the view, so leaving the block destroys it unless
        // the list holds one too.
        auto view = rt::ListCollectionView::create(list);
        weakView = view;
        EXPECT_TRUE(list->hasEventListener(rt::CollectionEvent::COLLECTION_CHANGE));
    }
    EXPECT_TRUE(weakView.expired());
    // The view's subscription goes away with the view.
    EXPECT_FALSE(list->hasEventListener(rt::CollectionEvent::COLLECTION_CHANGE));
    list->addItem(1); // no dead listener to call
}

} // namespace
