/*
 * Checks a mix-in that gives the event interface to a class with another base. With the default
 * dispatcher, events must name the mixing object as their target. When a class overrides
 * createDispatcher, calls on the object and calls on the supplied dispatcher must reach the same
 * listeners.
 */
#include "rt/events/DelegatingEventDispatcher.h"

#include "rt/core/PlainObject.h"
#include "rt/events/Event.h"
#include "rt/events/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

// An event source whose base is another class: events name the object itself.
class Source : public rt::PlainObject, public rt::DelegatingEventDispatcher {
public:
    Source() : DelegatingEventDispatcher(this) {}
};

// A source whose platform supplies the dispatcher.
class Delegated : public rt::PlainObject, public rt::DelegatingEventDispatcher {
public:
    Delegated() : DelegatingEventDispatcher(this) {}
    // Built after the mix-in base, so createDispatcher can hand it out only once that base's
    // constructor has finished.
    std::shared_ptr<rt::EventDispatcher> platform = rt::make<rt::EventDispatcher>();

protected:
    rt::IEventDispatcherPtr createDispatcher() override { return platform; }
};

TEST(DelegatingEventDispatcher, EventsNameTheObjectThatMixesItIn)
{
    const auto source = rt::make<Source>();
    rt::IEventDispatcher& asSource = *source;
    std::vector<rt::Object*> targets;
    const auto listener = rt::Listener::function([&](const rt::EventPtr& e) { targets.push_back(e->targetObject()); });

    EXPECT_TRUE(asSource.dispatchEvent(rt::makeEvent("x"))); // nobody yet
    asSource.addEventListener("x", listener);
    EXPECT_TRUE(asSource.hasEventListener("x"));
    EXPECT_TRUE(asSource.willTrigger("x"));
    asSource.dispatchEvent(rt::makeEvent("x"));
    asSource.removeEventListener("x", listener);
    asSource.dispatchEvent(rt::makeEvent("x"));
    // Only the middle dispatch is recorded: the first came before the listener was added, the last
    // after it was removed.
    EXPECT_EQ(targets, std::vector<rt::Object*>({source.get()}));
}

TEST(DelegatingEventDispatcher, ADelegateSuppliesItsOwnDispatcher)
{
    const auto source = rt::make<Delegated>();
    int heard = 0;
    source->addEventListener("x", rt::Listener::function([&](const rt::EventPtr&) { ++heard; }));
    EXPECT_TRUE(source->platform->hasEventListener("x"));
    // Dispatching on the supplied object directly proves that the listener was registered there
    // and not in a second dispatcher.
    source->platform->dispatchEvent(rt::makeEvent("x"));
    EXPECT_EQ(heard, 1);
}

} // namespace
