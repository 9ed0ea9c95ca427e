/*
 * Checks a dictionary that finds object keys by identity without keeping them alive, and other
 * keys by their text. A value is held until its entry goes, unless it was set as weak. The tests
 * follow lifetimes through weak_ptr, so they need every other strong reference to be dropped
 * first.
 */
#include "rt/core/WeakKeyDictionary.h"

#include "rt/core/Object.h"

#include <gtest/gtest.h>

namespace {

class Thing : public rt::Object {};

TEST(WeakKeyDictionary, TextKeysByTextObjectKeysByIdentity)
{
    rt::WeakKeyDictionary d;
    const auto a = rt::make<Thing>();
    const auto b = rt::make<Thing>();
    d.set(rt::Value("application"), rt::Value(1));
    d.set(rt::Value(a), rt::Value(2));
    d.set(rt::Value(5), rt::Value(3));
    EXPECT_EQ(d.get(rt::Value("application")).toNumber(), 1);
    EXPECT_EQ(d.get(rt::Value(a)).toNumber(), 2);
    EXPECT_TRUE(d.get(rt::Value(b)).isUndefined()) << "another object is another key";
    EXPECT_EQ(d.get(rt::Value("5")).toNumber(), 3) << "a number key is its text";

    d.set(rt::Value("application"), rt::Value(4));
    EXPECT_EQ(d.get(rt::Value("application")).toNumber(), 4) << "replaced, not added";
    // The three entries are "application", the object a, and the number 5 under its text.
    EXPECT_EQ(d.size(), 3);
    EXPECT_TRUE(d.remove(rt::Value(a)));
    EXPECT_FALSE(d.remove(rt::Value(a)));
    EXPECT_FALSE(d.contains(rt::Value(a)));
    EXPECT_EQ(d.size(), 2);
}

TEST(WeakKeyDictionary, AnEntryGoesWithItsKeyAndKeepsItsValueUntilThen)
{
    rt::WeakKeyDictionary d;
    auto key = rt::make<Thing>();
    auto value = rt::make<Thing>();
    const std::weak_ptr<Thing> watchKey = key, watchValue = value;
    d.set(rt::Value(key), rt::Value(value));
    // From here on the dictionary has the only strong reference to the value.
    value.reset();
    EXPECT_FALSE(watchValue.expired()) << "values are held";
    EXPECT_EQ(d.size(), 1);

    key.reset();
    EXPECT_TRUE(watchKey.expired()) << "keys are not";
    EXPECT_EQ(d.size(), 0);
    EXPECT_TRUE(watchValue.expired()) << "the dead key's value is let go";
    // A new object may reuse the dead key's address: it finds nothing.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(d.get(rt::Value(rt::make<Thing>())).isUndefined());
}

TEST(WeakKeyDictionary, AWeakValueIsNotKept)
{
    rt::WeakKeyDictionary d;
    auto owner = rt::make<Thing>();
    d.set(rt::Value("application"), rt::Value(owner), true);
    EXPECT_EQ(d.get(rt::Value("application")).objectPtr(), owner.get());
    owner.reset();
    // A weak value that has died reads as null, whereas a key without an entry reads as undefined.
    EXPECT_TRUE(d.get(rt::Value("application")).isNull());
    // The new object has no owner but the dictionary, so it survives this line only if the earlier
    // weak setting no longer applies.
    d.set(rt::Value("application"), rt::Value(rt::make<Thing>()));
    EXPECT_FALSE(d.get(rt::Value("application")).isNull()) << "set strongly again, it is kept";
}

} // namespace
