/*
 * Pins down when a dispatcher that works through an inner one creates it, and which object its
 * events name as target. A counting subclass records each creation, while a shared listener
 * records the target of each delivered event. Adding a listener or reading the dispatcher creates
 * the inner one; dispatching, querying and removing do not.
 */
#include "os/kernel/event/OnDemandEventDispatcher.h"

#include "rt/events/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::event::OnDemandEventDispatcher;

// Counts the inner dispatchers it makes.
class CountingDispatcher : public OnDemandEventDispatcher {
public:
    using OnDemandEventDispatcher::OnDemandEventDispatcher;
    int created = 0;

protected:
    // Counting works because the base class calls this virtual method whenever it needs an inner
    // dispatcher; the base still makes the object.
    rt::IEventDispatcherPtr createDispatcher() override
    {
        ++created;
        return OnDemandEventDispatcher::createDispatcher();
    }
};

struct OnDemand : ::testing::Test {
    std::shared_ptr<CountingDispatcher> source = rt::make<CountingDispatcher>();
    std::vector<rt::Object*> targets;
    // Only the raw target pointers are kept, for comparing identity; they own nothing.
    rt::Listener listener =
        rt::Listener::function([this](const rt::EventPtr& e) { targets.push_back(e->targetObject()); });
};

TEST_F(OnDemand, NothingButAListenerOrADispatcherReadMakesTheInnerDispatcher)
{
    EXPECT_TRUE(source->dispatchEvent(rt::makeEvent("x")));
    EXPECT_FALSE(source->hasEventListener("x"));
    EXPECT_FALSE(source->willTrigger("x"));
    source->removeEventListener("x", listener);
    EXPECT_EQ(source->created, 0);

    source->addEventListener("x", listener);
    EXPECT_EQ(source->created, 1);
    EXPECT_TRUE(targets.empty()); // the early event is not delivered later
    EXPECT_TRUE(source->hasEventListener("x"));
    source->dispatchEvent(rt::makeEvent("x"));
    // A dispatcher made on demand names the outer object as target, not itself.
    EXPECT_EQ(targets, std::vector<rt::Object*>({source.get()}));

    auto fresh = rt::make<CountingDispatcher>();
    EXPECT_TRUE(fresh->readProperty("dispatcher").isObject());
    EXPECT_EQ(fresh->created, 1);
}

TEST_F(OnDemand, ClearingTheDispatcherDropsItsListeners)
{
    source->addEventListener("x", listener);
    auto first = source->dispatcher();
    source->setDispatcher(nullptr);
    EXPECT_FALSE(source->hasEventListener("x"));
    EXPECT_TRUE(source->dispatchEvent(rt::makeEvent("x")));
    // Dispatching after the clearing makes no replacement, so the count stays at 1 until the next
    // listener is added.
    EXPECT_EQ(source->created, 1);
    source->addEventListener("y", listener);
    EXPECT_EQ(source->created, 2);
    EXPECT_NE(source->dispatcher(), first);
    // The second inner dispatcher knows only the listener for "y", so "x" reaches nobody.
    source->dispatchEvent(rt::makeEvent("x"));
    EXPECT_TRUE(targets.empty());
}

TEST_F(OnDemand, AGivenDispatcherIsUsedAsItIs)
{
    auto inner = rt::make<rt::EventDispatcher>();
    auto withInner = rt::make<CountingDispatcher>(inner);
    withInner->addEventListener("x", listener);
    EXPECT_EQ(withInner->created, 0);
    EXPECT_TRUE(inner->hasEventListener("x"));
    withInner->dispatchEvent(rt::makeEvent("x"));
    // An inner dispatcher made elsewhere names itself as target, unlike one created on demand.
    EXPECT_EQ(targets, std::vector<rt::Object*>({inner.get()}));
}

} // namespace
