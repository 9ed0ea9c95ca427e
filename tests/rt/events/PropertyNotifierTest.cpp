/*
 * Pins down when storing a value over a field counts as a change, and what follows from one. The
 * table test runs pairs of values through assign() under four equalities; the next test fixes the
 * order of store, callback and release of the old value; the last goes through a real setter and
 * its listener. Throughout, an unchanged value yields false and no notification.
 */
#include "rt/events/PropertyNotifier.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <limits>

namespace propertynotifiertest {

class Thing : public rt::EventDispatcher {
    RT_OBJECT
public:
    QString mode() const { return m_mode; }
    // The helper gets m_mode by reference and does the store itself. Assigning m_mode beforehand
    // would make old and new equal, and no event would go out.
    bool setMode(const QString& mode) { return rt::PropertyNotifier::propertyChange(*this, m_mode, mode, "mode"); }

private:
    QString m_mode;
};

RT_DEFINE_CLASS(Thing, "test.propertynotifier::Thing", b)
{
    // Registering the setter makes a write by name run setMode(), so it announces changes just as
    // a direct call does.
    b.base<rt::EventDispatcher>().property("mode", &Thing::mode, &Thing::setMode);
}

} // namespace propertynotifiertest

namespace {

using propertynotifiertest::Thing;
using Equality = rt::PropertyNotifier::Equality;

// Stores `value` over `held` and answers whether that was a change; a change stores the value.
template <class T, class V>
bool changes(T held, const V& value, Equality equality)
{
    // `held` is a by-value parameter, so each call starts from the original value and one equality
    // cannot disturb the next.
    const bool changed = rt::PropertyNotifier::assign(held, value, equality);
    // Converted to the field's type first, so the comparison is with what the field can really
    // hold.
    const rt::Value stored = rt::toValue(T(value));
    if (changed && stored.strictEquals(stored)) // NaN is never equal to itself
        EXPECT_TRUE(rt::toValue(held).strictEquals(stored));
    return changed;
}

TEST(PropertyNotifier, WhatCountsAsAChange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const rt::Value null = rt::Value::null();
    // One transition with the answer expected under each equality, true meaning a change. `run`
    // hides the differing value types behind one signature.
    struct Case {
        const char* what;
        bool loose, strict, native, nativeNaNEqual;
        std::function<bool(Equality)> run;
    };
    // The flags stand in the order loose, strict, native, nativeNaNEqual. So "NaN to NaN" with
    // true, true, true, false is a change everywhere except under the last, while 5 to "5" is no
    // change only under loose, where the number and the text are equal.
    const Case cases[] = {
        {"same text", false, false, false, false, [](Equality e) { return changes(QString("a"), QString("a"), e); }},
        {"other text", true, true, true, true, [](Equality e) { return changes(QString("a"), QString("b"), e); }},
        // A null text is null as a value, but == to an empty one.
        {"null text to empty", true, true, false, false, [](Equality e) { return changes(QString(), QString(""), e); }},
        {"NaN to NaN", true, true, true, false, [nan](Equality e) { return changes(nan, nan, e); }},
        {"unset to a size", true, true, true, true, [nan](Equality e) { return changes(nan, 5.0, e); }},
        {"-0 to 0", false, false, false, false, [](Equality e) { return changes(-0.0, 0.0, e); }},
        {"same flag", false, false, false, false, [](Equality e) { return changes(true, true, e); }},
        // Values have no ==: Native compares them strictly.
        {"5 to \"5\"", false, true, true, true, [](Equality e) { return changes(rt::Value(5), rt::Value("5"), e); }},
        {"null to undefined", false, true, true, true, [null](Equality e) { return changes(null, rt::Value(), e); }},
        {"one object", false, false, false, false,
         [](Equality e) {
             const auto o = rt::PlainObject::create();
             return changes(std::static_pointer_cast<rt::Object>(o), std::static_pointer_cast<rt::Object>(o), e);
         }},
        {"another object", true, true, true, true,
         [](Equality e) {
             return changes(std::static_pointer_cast<rt::Object>(rt::PlainObject::create()),
                            std::static_pointer_cast<rt::Object>(rt::PlainObject::create()), e);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.run(Equality::Loose), c.loose) << c.what << ", loose";
        EXPECT_EQ(c.run(Equality::Strict), c.strict) << c.what << ", strict";
        EXPECT_EQ(c.run(Equality::Native), c.native) << c.what << ", native";
        EXPECT_EQ(c.run(Equality::NativeNaNEqual), c.nativeNaNEqual) << c.what << ", native with NaN equal";
    }
    // A field with no value conversion compares with its own ==, whatever the equality.
    std::vector<int> list{1};
    // {1} over {1} is no change even under Loose; {2} over {1} is one, and the list then holds
    // {2}.
    EXPECT_FALSE(rt::PropertyNotifier::assign(list, std::vector<int>{1}, Equality::Loose));
    EXPECT_TRUE(rt::PropertyNotifier::assign(list, std::vector<int>{2}, Equality::Strict));
    EXPECT_EQ(list, std::vector<int>{2});
}

TEST(PropertyNotifier, ChangedHearsTheOldValueAfterTheStore)
{
    auto held = rt::PlainObject::create();
    const std::weak_ptr<rt::PlainObject> weak = held;
    // Moving out of `held` leaves `field` as the owner, so the weak pointer can expire once the
    // field is overwritten. A copy would keep the object alive and fail the check below.
    std::shared_ptr<rt::PlainObject> field = std::move(held);
    const auto next = rt::PlainObject::create();
    int calls = 0;
    const auto changed = [&](const std::shared_ptr<rt::PlainObject>& old) {
        ++calls;
        EXPECT_EQ(field, next) << "stored first";
        EXPECT_EQ(old, weak.lock()) << "the old value lives until the callback returns";
    };
    EXPECT_TRUE(rt::PropertyNotifier::assign(field, next, Equality::Native, changed));
    // Expired as soon as assign() returns: nothing holds on to the old value beyond the callback.
    EXPECT_TRUE(weak.expired());
    // The same pointer again is no change, so the callback stays silent and the count remains 1.
    EXPECT_FALSE(rt::PropertyNotifier::assign(field, next, Equality::Native, changed));
    EXPECT_EQ(calls, 1);
}

TEST(PropertyNotifier, PropertyChangeOnlyOnARealChange)
{
    auto thing = rt::make<Thing>();
    EXPECT_TRUE(thing->setMode("quiet")); // nobody listens: the value is stored all the same
    EXPECT_EQ(thing->mode(), "quiet");

    std::vector<rt::PropertyChangeEventPtr> events;
    thing->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                            rt::Listener::function([&](const rt::EventPtr& e) {
                                // The cast gives null for an event of another class, which the
                                // assertion on the first entry would catch.
                                events.push_back(std::dynamic_pointer_cast<rt::PropertyChangeEvent>(e));
                            }));
    EXPECT_TRUE(thing->setMode("edit"));
    EXPECT_FALSE(thing->setMode("edit"));
    // Goes from "edit" to a null text by way of the registered setter and makes the second event;
    // the repeated "edit" before it made none.
    thing->writeProperty("mode", rt::Value::null());
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(events.size(), 2u);
    ASSERT_TRUE(events[0]);
    EXPECT_EQ(events[0]->kind, "update");
    EXPECT_EQ(events[0]->property.toString(), "mode");
    EXPECT_EQ(events[0]->oldValue.toString(), "quiet");
    EXPECT_EQ(events[0]->newValue.toString(), "edit");
    EXPECT_EQ(events[0]->source.objectPtr(), thing.get());
    EXPECT_TRUE(events[1]->newValue.isNull()) << "a null text is announced as null";
}

} // namespace
