/*
 * Checks the event dispatcher: the order in which listeners run, changes to the listeners while an
 * event is under way, what a repeated or forwarded event looks like to its receivers, and how long
 * the owners of listeners live. Journal hands out named listeners that write their name into a
 * list, which the tests compare with the expected order. Receiver registers a member function from
 * its constructor and serves the lifetime tests. A listener added during a dispatch waits for a
 * later one, while a removal counts at once.
 */
#include "rt/events/EventDispatcher.h"

#include "rt/core/Function.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyChangeEventKind.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

using rt::Event;
using rt::EventDispatcher;
using rt::EventPtr;
using rt::Listener;

const QString X = QStringLiteral("x");

// Listeners by name, so that a name registered twice is the same listener.
struct Journal {
    QStringList calls;
    std::map<QString, Listener> listeners;

    // Makes the listener on first use and returns the stored one afterwards, which lets a test
    // remove by name what it added by name. The reference stays valid when more names follow,
    // because std::map does not move its elements. The lambda captures this, so the Journal must
    // stay in place and outlive every dispatch that can reach its listeners.
    Listener& listener(const QString& name)
    {
        auto it = listeners.find(name);
        if (it == listeners.end())
            it = listeners.emplace(name, Listener::function([this, name](const EventPtr&) { calls << name; })).first;
        return it->second;
    }
};

struct Registration {
    QString name;
    int priority;
};

struct OrderCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits or underscores.
    const char* title;
    std::vector<Registration> registrations;
    QStringList expected;
};

class DispatchOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DispatchOrder, FollowsPriorityThenRegistrationOrder)
{
    auto dispatcher = rt::make<EventDispatcher>();
    Journal journal;
    for (const Registration& r : GetParam().registrations)
        dispatcher->addEventListener(X, journal.listener(r.name), false, r.priority);
    dispatcher->dispatchEvent(rt::makeEvent(X));
    EXPECT_EQ(journal.calls, GetParam().expected);
}

// In highestFirst, b and d share priority 5 and run in the order they were added, followed by a at
// 0 and c at -1. int32Extremes guards against comparing priorities by subtraction, since INT_MAX
// minus INT_MIN overflows an int.
INSTANTIATE_TEST_SUITE_P(
    Events, DispatchOrder,
    ::testing::Values(OrderCase{"registrationOrder", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
                      OrderCase{"highestFirst", {{"a", 0}, {"b", 5}, {"c", -1}, {"d", 5}}, {"b", "d", "a", "c"}},
                      OrderCase{"int32Extremes",
                                {{"a", 0}, {"b", INT_MAX}, {"c", INT_MIN}, {"d", INT_MAX}, {"e", INT_MAX - 1}},
                                {"b", "d", "e", "a", "c"}},
                      // Adding a registered listener again keeps its first priority and place.
                      OrderCase{"duplicateKeepsFirst", {{"a", 0}, {"b", 0}, {"a", 10}, {"b", -5}}, {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(EventDispatcher, ListenerAddedDuringDispatchRunsFromTheNextDispatch)
{
    auto dispatcher = rt::make<EventDispatcher>();
    Journal journal;
    dispatcher->addEventListener(X, Listener::function([&](const EventPtr&) {
                                     journal.calls << "adder";
                                     // With the highest priority "late" would run before "adder",
                                     // so its absence from the first dispatch comes from the time
                                     // it was added and not from its place. The second dispatch
                                     // adds it once more, which changes nothing, as it is already
                                     // registered.
                                     dispatcher->addEventListener(X, journal.listener("late"), false, INT_MAX);
                                 }));
    dispatcher->dispatchEvent(rt::makeEvent(X));
    EXPECT_EQ(journal.calls, QStringList({"adder"}));
    journal.calls.clear();
    dispatcher->dispatchEvent(rt::makeEvent(X));
    EXPECT_EQ(journal.calls, QStringList({"late", "adder"}));
}

TEST(EventDispatcher, ADispatchNestedInAListenerSeesTheChangesItMadeTheOuterOneDoesNot)
{
    auto dispatcher = rt::make<EventDispatcher>();
    Journal journal;
    int depth = 0;
    dispatcher->addEventListener(X, Listener::function([&](const EventPtr&) {
                                     journal.calls << QStringLiteral("outer %1").arg(depth);
                                     // Lets only the very first call go on to the nested dispatch;
                                     // without it the listener would dispatch to itself without
                                     // end. The nested call logs "outer 1" and returns here,
                                     // leaving depth at 2.
                                     if (depth++ > 0)
                                         return;
                                     dispatcher->addEventListener(X, journal.listener("late"));
                                     dispatcher->dispatchEvent(rt::makeEvent(X));
                                     // Removed before the outer dispatch continues, so "late" is
                                     // logged once, by the nested dispatch.
                                     dispatcher->removeEventListener(X, journal.listener("late"));
                                 }));
    dispatcher->dispatchEvent(rt::makeEvent(X));
    EXPECT_EQ(journal.calls, QStringList({"outer 0", "outer 1", "late"}));
    journal.calls.clear();
    dispatcher->dispatchEvent(rt::makeEvent(X));
    // depth is still 2 from the first round, so the listener logs and returns without adding
    // "late" or nesting again.
    EXPECT_EQ(journal.calls, QStringList({"outer 2"}));
}

TEST(EventDispatcher, AnEventMadeBeforeAnyoneListenedToItsTypeReachesLaterListeners)
{
    // A type of its own, so that no other test has listened to it yet.
    const QString type = QStringLiteral("madeBeforeListened");
    // Made before the type has any listener, so nothing settled at this moment may keep the event
    // from listeners added later.
    const EventPtr early = rt::makeEvent(type);
    auto dispatcher = rt::make<EventDispatcher>();
    EXPECT_FALSE(dispatcher->hasEventListener(type));
    Journal journal;
    dispatcher->addEventListener(type, journal.listener("late"));
    dispatcher->dispatchEvent(early);
    EXPECT_EQ(journal.calls, QStringList({"late"}));
}

TEST(EventDispatcher, RemovalDuringDispatchTakesEffectAtOnce)
{
    auto dispatcher = rt::make<EventDispatcher>();
    Journal journal;
    // "once" removes itself; "remover" removes "victim", which comes later.
    Listener once;
    // Assigned apart from its declaration because the lambda needs the variable itself: it
    // captures it by reference and reads it only when the event arrives, by which time it holds
    // the finished listener.
    once = Listener::function([&](const EventPtr&) {
        journal.calls << "once";
        dispatcher->removeEventListener(X, once);
    });
    dispatcher->addEventListener(X, once);
    dispatcher->addEventListener(X, Listener::function([&](const EventPtr&) {
                                     journal.calls << "remover";
                                     dispatcher->removeEventListener(X, journal.listener("victim"));
                                 }));
    dispatcher->addEventListener(X, journal.listener("victim"));

    dispatcher->dispatchEvent(rt::makeEvent(X));
    dispatcher->dispatchEvent(rt::makeEvent(X));
    // In the first dispatch "victim" is removed before its turn, and "once" has removed itself
    // without making the dispatch skip "remover". In the second only "remover" is left, and
    // removing the absent "victim" again has no effect.
    EXPECT_EQ(journal.calls, QStringList({"once", "remover", "remover"}));
}

TEST(EventDispatcher, StopImmediatePropagationAndPreventDefault)
{
    auto dispatcher = rt::make<EventDispatcher>();
    Journal journal;
    dispatcher->addEventListener(X, Listener::function([&](const EventPtr& e) {
                                     journal.calls << "first";
                                     e->preventDefault();
                                     e->stopImmediatePropagation();
                                 }));
    dispatcher->addEventListener(X, journal.listener("second"));

    // The last two arguments are bubbles and cancelable. The answer is false because this event
    // can be cancelled and a listener prevented its default.
    EXPECT_FALSE(dispatcher->dispatchEvent(rt::makeEvent(X, false, true)));
    // Not cancelable: preventDefault does nothing and dispatch answers true.
    const EventPtr plain = rt::makeEvent(X);
    EXPECT_TRUE(dispatcher->dispatchEvent(plain));
    EXPECT_FALSE(plain->isDefaultPrevented());
    // One "first" for each dispatch and no "second": stopping the propagation works whether or not
    // the event is cancelable.
    EXPECT_EQ(journal.calls, QStringList({"first", "first"}));
}

TEST(EventDispatcher, ForwardedEventTravelsAsCloneWithAllFields)
{
    auto source = rt::make<rt::Object>();
    // The dispatcher acts for source, so events sent through it name source as their target and
    // not the dispatcher.
    auto inner = rt::make<EventDispatcher>(source.get());
    auto forwarder = rt::make<EventDispatcher>();
    inner->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                            Listener(forwarder.get(), &EventDispatcher::dispatchEvent));
    rt::PropertyChangeEventPtr received;
    forwarder->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, Listener::function([&](const EventPtr& e) {
                                    // The cast only succeeds if the forwarded event kept its
                                    // class; a copy made as a plain Event would leave received
                                    // null and fail the assertion below.
                                    received = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(e);
                                }));

    auto sent =
        rt::makeEvent<rt::PropertyChangeEvent>(rt::PropertyChangeEvent::PROPERTY_CHANGE, true, true,
                                               rt::PropertyChangeEventKind::DELETE, "p", 1, 2, rt::Value(source));
    // An event has no target until it is dispatched.
    EXPECT_EQ(sent->target(), nullptr);
    inner->dispatchEvent(sent);

    ASSERT_NE(received, nullptr);
    EXPECT_NE(received, sent);
    // Forwarding must not touch the sender's event: it still names source, while the received one
    // names the forwarder.
    EXPECT_EQ(sent->target(), source);
    EXPECT_EQ(received->target(), forwarder);
    EXPECT_EQ(received->currentTarget(), forwarder);
    EXPECT_TRUE(received->bubbles());
    EXPECT_TRUE(received->cancelable());
    EXPECT_EQ(received->kind, "delete");
    EXPECT_EQ(received->property.toString(), "p");
    EXPECT_EQ(received->oldValue.toInt(), 1);
    EXPECT_EQ(received->newValue.toInt(), 2);
    EXPECT_EQ(received->source.toObject(), source);
}

// Through dispatchers that only forward, an event travels on itself; what
// each hop did is gone when it returns, as it would be with a clone.
TEST(EventDispatcher, ForwardingHopsLeaveTheOuterDispatchAsItWas)
{
    std::vector<rt::EventDispatcherPtr> chain;
    for (int i = 0; i < 3; ++i)
        chain.push_back(rt::make<EventDispatcher>());
    // Links the first dispatcher to the second and the second to the third. The listeners get raw
    // pointers, and the vector is what owns the dispatchers.
    for (int i = 0; i < 2; ++i)
        chain[i]->addEventListener(X, Listener(chain[i + 1].get(), &EventDispatcher::dispatchEvent));
    EventPtr atEnd;
    chain[2]->addEventListener(X, Listener::function([&](const EventPtr& e) {
                                   // Keeping the pointer beyond the call is what requires a
                                   // separate object: the event itself goes back to the state of
                                   // the outer dispatch.
                                   atEnd = e;
                                   e->preventDefault();
                                   e->stopImmediatePropagation();
                               }));
    QStringList after;
    // Added after the forwarding listener with the same priority, so it runs once the event has
    // been through the whole chain. It logs 1 or 0 for three questions, and "1 1 0" means that
    // target and current target are the first dispatcher again and that no default is prevented.
    chain[0]->addEventListener(X, Listener::function([&](const EventPtr& e) {
                                   after << QStringLiteral("%1 %2 %3")
                                                .arg(e->target() == chain[0])
                                                .arg(e->currentTarget() == chain[0])
                                                .arg(e->isDefaultPrevented());
                               }));

    const EventPtr sent = rt::makeEvent(X, false, true);
    // True, although the last listener prevented the default: that mark belongs to the last hop
    // and does not reach the outer dispatch.
    EXPECT_TRUE(chain[0]->dispatchEvent(sent));
    EXPECT_EQ(after, QStringList({"1 1 0"}));
    EXPECT_EQ(sent->target(), chain[0]);
    EXPECT_FALSE(sent->isPropagationStopped());
    // The listener that kept it holds an object of its own, as the last hop left it.
    ASSERT_NE(atEnd, nullptr);
    EXPECT_NE(atEnd, sent);
    EXPECT_EQ(atEnd->target(), chain[2]);
    EXPECT_TRUE(atEnd->isDefaultPrevented());
    // Once the chain is gone, the kept event's target reads null.
    chain.clear();
    EXPECT_EQ(atEnd->target(), nullptr);
}

TEST(EventDispatcher, EventDispatchedAgainIsCloned)
{
    auto dispatcher = rt::make<EventDispatcher>();
    std::vector<EventPtr> seen;
    // Holding both events keeps the first from being freed, so comparing their addresses cannot be
    // misled by reused memory.
    dispatcher->addEventListener(X, Listener::function([&](const EventPtr& e) { seen.push_back(e); }));
    const EventPtr e = rt::makeEvent(X);
    dispatcher->dispatchEvent(e);
    dispatcher->dispatchEvent(e);
    ASSERT_EQ(seen.size(), 2u);
    // The first dispatch hands out the event itself; only the repeat brings in another object,
    // which keeps the type.
    EXPECT_EQ(seen[0], e);
    EXPECT_NE(seen[1], e);
    EXPECT_EQ(seen[1]->type(), X);
}

// Listens with its own member functions and counts the calls. A test can set onCall to run code in
// the middle of the handler, for instance to drop the last reference to this object. The journal
// is optional and not owned, so its list has to outlive the receiver.
class Receiver : public rt::Object {
public:
    explicit Receiver(EventDispatcher& source, QStringList* journal = nullptr) : m_journal(journal)
    {
        // Registered before any shared_ptr owns this object.
        source.addEventListener(X, Listener(this, &Receiver::onEvent));
    }
    ~Receiver() override
    {
        if (m_journal)
            *m_journal << "destroyed";
    }
    void onEvent(const EventPtr&)
    {
        ++calls;
        if (onCall)
            onCall();
        // Runs after onCall and reads members, so the object must still exist here even if onCall
        // gave up its last reference.
        if (m_journal)
            *m_journal << QStringLiteral("handled %1").arg(calls);
    }
    // Takes the derived event class, so a plain Event of the same type must not get here.
    void onProgress(const std::shared_ptr<rt::ProgressEvent>& e) { bytes = e->bytesLoaded(); }

    int calls = 0;
    std::uint32_t bytes = 0;
    std::function<void()> onCall;

private:
    QStringList* m_journal;
};

TEST(EventDispatcher, ConstructorRegisteredListenerWorksAndIsKeptAliveForItsCall)
{
    auto dispatcher = rt::make<EventDispatcher>();
    QStringList journal;
    {
        // Lives on the stack and is never owned by a shared_ptr, yet its listener has to work. At
        // the end of the block it dies, and the later dispatch must not call it any more.
        Receiver unowned(*dispatcher);
        dispatcher->dispatchEvent(rt::makeEvent(X));
        EXPECT_EQ(unowned.calls, 1);
    }
    auto receiver = rt::make<Receiver>(*dispatcher, &journal);
    // The handler drops the last reference to its own object; the object
    // lives until the handler returns.
    receiver->onCall = [&receiver] { receiver.reset(); };
    dispatcher->dispatchEvent(rt::makeEvent(X));
    // The order is the proof: had the reset destroyed the object at once, "destroyed" would stand
    // before "handled 1".
    EXPECT_EQ(journal, QStringList({"handled 1", "destroyed"}));
    // Both receivers are gone by now, so neither of their registrations may count.
    EXPECT_FALSE(dispatcher->hasEventListener(X));
}

TEST(EventDispatcher, DeadOwnerIsSkippedAndPruned)
{
    auto dispatcher = rt::make<EventDispatcher>();
    auto receiver = rt::make<Receiver>(*dispatcher);
    // A second registration under another type, so that the death of one owner has to end both.
    dispatcher->addEventListener(rt::ProgressEvent::PROGRESS, Listener(receiver.get(), &Receiver::onProgress));
    ASSERT_TRUE(dispatcher->hasEventListener(X));
    std::weak_ptr<Receiver> weak = receiver;
    receiver.reset();
    EXPECT_TRUE(weak.expired()) << "the dispatcher must not keep its listeners' owners";
    EXPECT_FALSE(dispatcher->hasEventListener(X));
    // Nobody is left to prevent the default, so the dispatch answers true.
    EXPECT_TRUE(dispatcher->dispatchEvent(rt::makeEvent(X)));
    EXPECT_TRUE(dispatcher->dispatchEvent(rt::makeEvent<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS)));

    // A new object registering the same member function is a registration of its own.
    auto next = rt::make<Receiver>(*dispatcher);
    // The new receiver may get the memory of the dead one, so matching by address alone could take
    // its registration for a duplicate. Exactly one call is expected.
    dispatcher->dispatchEvent(rt::makeEvent(X));
    EXPECT_EQ(next->calls, 1);
}

TEST(EventDispatcher, TypedMemberListenerTakesOnlyItsEventClass)
{
    auto dispatcher = rt::make<EventDispatcher>();
    auto receiver = rt::make<Receiver>(*dispatcher);
    dispatcher->addEventListener(rt::ProgressEvent::PROGRESS, Listener(receiver.get(), &Receiver::onProgress));
    // Has the right type text but is a plain Event, so the listener is passed over and bytes stays
    // 0.
    dispatcher->dispatchEvent(rt::makeEvent(rt::ProgressEvent::PROGRESS));
    EXPECT_EQ(receiver->bytes, 0u);
    dispatcher->dispatchEvent(rt::makeEvent<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, false, false, 7u, 9u));
    EXPECT_EQ(receiver->bytes, 7u);
}

TEST(EventDispatcher, ListenerIdentityAndPresence)
{
    auto dispatcher = rt::make<EventDispatcher>();
    int calls = 0;
    auto function = rt::Function::of([&](const rt::ValueList& args) {
        // A proper call has one argument that is an Event and adds 1; any other call adds 100, so
        // the count shows a badly formed call as well as a repeated one.
        calls += args.size() == 1 && args[0].is<Event>() ? 1 : 100;
        return rt::Value();
    });
    // A Function value is one listener however often it is wrapped.
    dispatcher->addEventListener(X, Listener::value(function));
    dispatcher->addEventListener(X, Listener::value(function));
    dispatcher->dispatchEvent(rt::makeEvent(X));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dispatcher->willTrigger(X));
    dispatcher->removeEventListener(X, Listener::value(function));
    EXPECT_FALSE(dispatcher->hasEventListener(X));

    // The capture phase is a registration of its own, reached only through notifyListeners.
    const Listener counter = Listener::function([&](const EventPtr&) { ++calls; });
    // The third argument registers for the capture phase. hasEventListener counts such a
    // registration, but the plain dispatch below does not run it, so calls stays at 1.
    dispatcher->addEventListener(X, counter, true);
    EXPECT_TRUE(dispatcher->hasEventListener(X));
    dispatcher->dispatchEvent(rt::makeEvent(X));
    EXPECT_EQ(calls, 1);
    const EventPtr e = rt::makeEvent(X);
    // notifyListeners is called here without dispatchEvent, so the test starts the dispatch by
    // hand. A null target will do, since only the current target and the phase are checked.
    e->beginDispatch(nullptr);
    dispatcher->notifyListeners(e, rt::EventPhase::Capturing);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e->currentTargetObject(), dispatcher.get());
    EXPECT_EQ(e->eventPhase(), rt::EventPhase::Capturing);
    dispatcher->removeEventListener(X, counter);
    EXPECT_TRUE(dispatcher->hasEventListener(X)) << "removal without the capture flag leaves the capture registration";
    dispatcher->removeEventListener(X, counter, true);
    EXPECT_FALSE(dispatcher->hasEventListener(X));
}

} // namespace
