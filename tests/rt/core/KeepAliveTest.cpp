#include "rt/core/KeepAlive.h"

#include "rt/core/Object.h"
#include "rt/core/Singletons.h"

#include <gtest/gtest.h>

namespace {

// Releases another held object from its destructor, as a pending operation
// that owns a pending child does.
class Pending : public rt::Object {
public:
    ~Pending() override
    {
        if (child)
            rt::KeepAlive::release(child);
    }
    const rt::Object* child = nullptr;
};

struct KeepAliveTest : ::testing::Test {
    void TearDown() override { rt::Singletons::resetAll(); }
};

TEST_F(KeepAliveTest, HoldsAnObjectUntilItIsReleased)
{
    auto pending = rt::make<Pending>();
    const std::weak_ptr<Pending> weak = pending;
    rt::KeepAlive::keep(pending);
    rt::KeepAlive::keep(pending); // once is enough
    pending.reset();
    ASSERT_FALSE(weak.expired());
    EXPECT_TRUE(rt::KeepAlive::isKept(weak.lock().get()));

    rt::KeepAlive::release(weak.lock().get());
    EXPECT_TRUE(weak.expired());
    rt::KeepAlive::release(nullptr); // nothing held: nothing happens
}

TEST_F(KeepAliveTest, DropsWhatItHoldsWhenTheSingletonsReset)
{
    auto parent = rt::make<Pending>();
    auto child = rt::make<Pending>();
    parent->child = child.get();
    const std::weak_ptr<Pending> weakParent = parent, weakChild = child;
    rt::KeepAlive::keep(std::move(child));
    rt::KeepAlive::keep(std::move(parent));

    rt::Singletons::resetAll();
    EXPECT_TRUE(weakParent.expired());
    EXPECT_TRUE(weakChild.expired());

    // A fresh set after the reset.
    auto again = rt::make<Pending>();
    rt::KeepAlive::keep(again);
    EXPECT_TRUE(rt::KeepAlive::isKept(again.get()));
}

} // namespace
