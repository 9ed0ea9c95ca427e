#include "rt/core/WeakRef.h"

#include "rt/core/Object.h"

#include <gtest/gtest.h>

namespace {

class Thing : public rt::Object {
public:
    int calls = 0;
};

// An interface whose implementation lives as long as the object that holds it.
struct Part {
    virtual ~Part() = default;
};
class WithPart : public rt::Object, public Part {};

// Reads the reference from its destructor, as an owner's last listener or a
// host asked by its dying child would.
class Watched : public rt::Object {
public:
    explicit Watched(rt::WeakRef<Watched>* seen) : m_seen(seen) {}
    ~Watched() override { seenAlive = m_seen->get() != nullptr; }
    static inline bool seenAlive = true;

private:
    rt::WeakRef<Watched>* m_seen;
};

TEST(WeakRef, ReadsAsNullOnceTheObjectHasDied)
{
    rt::WeakRef<Thing> empty;
    EXPECT_TRUE(empty.isNull());
    EXPECT_TRUE(empty.isAlive()); // nothing to outlive
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_TRUE(empty.lock()); // a call without an owner goes ahead
    EXPECT_EQ(empty.lock().get(), nullptr);

    rt::WeakRef<Thing> shared;
    {
        const auto thing = rt::make<Thing>();
        shared = rt::WeakRef<Thing>(thing);
        EXPECT_EQ(shared.get(), thing.get());
        EXPECT_TRUE(shared.refersTo(thing.get()));
    }
    EXPECT_EQ(shared.get(), nullptr);
    EXPECT_FALSE(shared.isAlive());
    EXPECT_FALSE(shared.lock());
    EXPECT_FALSE(shared.isNull());

    rt::WeakRef<Thing> beforeShared;
    {
        Thing onStack; // never shared-owned: its life token tells
        beforeShared = rt::WeakRef<Thing>(&onStack);
        EXPECT_EQ(beforeShared.get(), &onStack);
        EXPECT_TRUE(beforeShared.lock());
    }
    EXPECT_EQ(beforeShared.get(), nullptr);
}

TEST(WeakRef, TakenBeforeSharedOwnershipFollowsIt)
{
    auto* raw = new Thing();
    const rt::WeakRef<Thing> ref(raw);
    std::shared_ptr<Thing> owner(raw);
    {
        const auto guard = ref.lock();
        owner.reset(); // the guard keeps it for the length of the call
        ASSERT_TRUE(guard);
        guard->calls++;
        EXPECT_EQ(guard.get()->calls, 1);
    }
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(WeakRef, AnObjectWhoseSharedOwnershipEndedCountsAsDead)
{
    rt::WeakRef<Watched> ref;
    auto watched = rt::make<Watched>(&ref);
    ref = rt::WeakRef<Watched>(watched);
    EXPECT_NE(ref.get(), nullptr);
    watched.reset();
    EXPECT_FALSE(Watched::seenAlive);
}

TEST(WeakRef, AnInterfaceLivesAsLongAsItsObject)
{
    rt::WeakRef<Part> ref;
    {
        const auto object = rt::make<WithPart>();
        ref = rt::WeakRef<Part>(object.get(), static_cast<Part*>(object.get()));
        EXPECT_EQ(ref.get(), static_cast<Part*>(object.get()));
    }
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(rt::WeakRef<Part>(nullptr, nullptr).isNull());
}

} // namespace
