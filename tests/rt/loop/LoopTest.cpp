/*
 * Runs the loop's deferred calls, timed calls and frame listeners, mostly under a TestClock, where
 * nothing happens until runPending() or advance() is called. While such a clock exists it drives
 * the static Loop, and work still waiting passes between it and real time with its remaining
 * delay. Callbacks write into local variables, so whatever could still fire must be cancelled or
 * removed before a test ends. The last test throws from handlers at four entry points and checks
 * that the loop carries on.
 */
#include "rt/loop/Loop.h"

#include "rt/core/Error.h"
#include "rt/core/Object.h"
#include "rt/events/Listener.h"
#include "rt/events/TimerEvent.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/Clock.h"
#include "rt/loop/TestClock.h"
#include "rt/loop/Timer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using rt::Loop;

TEST(Loop, CallLaterRunsNextTurnInOrder)
{
    rt::TestClock clock;
    QStringList calls;
    // Queues "c" while "a" is running. By then "b" is already waiting, so the order is a, b, c.
    Loop::callLater([&] {
        calls << "a";
        Loop::callLater([&] { calls << "c"; });
    });
    Loop::callLater([&] { calls << "b"; });
    EXPECT_TRUE(calls.isEmpty());
    // Calls added during the run are run and counted too, hence 3 and not 2.
    EXPECT_EQ(clock.runPending(), 3);
    EXPECT_EQ(calls, QStringList({"a", "b", "c"}));
}

TEST(Loop, CallLaterOfADeadOwnerIsDropped)
{
    rt::TestClock clock;
    QStringList calls;
    auto kept = rt::make<rt::Object>();
    auto dropped = rt::make<rt::Object>();
    Loop::callLater(kept.get(), [&] { calls << "kept"; });
    Loop::callLater(dropped.get(), [&] { calls << "dropped"; });
    // The loop got a raw pointer, which does not keep the object alive. This frees it, and its
    // call must then be discarded instead of run.
    dropped.reset();
    clock.runPending();
    EXPECT_EQ(calls, QStringList({"kept"}));
}

TEST(Loop, CallLaterRunsOnTheQtLoop)
{
    // An active test clock would hold the call back, and processEvents() below would never reach
    // it.
    ASSERT_FALSE(rt::TestClock::isActive());
    int calls = 0;
    Loop::callLater([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST(Loop, TimedCallsRunInTimeOrderWithTheClockAtTheirTime)
{
    // Wall time starts at 1000 and uptime at 50, so a call due after 200 ms sees uptime 250 and
    // time 1200. Different starts make it visible if the two are mixed up.
    rt::TestClock clock(1000.0, 50);
    QStringList calls;
    const auto record = [&](const char* name) {
        // The name is captured by value because the returned callback outlives this call of
        // record().
        return [&calls, name] {
            calls << QStringLiteral("%1@%2/%3").arg(name).arg(rt::Clock::uptime()).arg(rt::Clock::now());
            // Work deferred by a timed call runs before the next one.
            Loop::callLater([&calls, name] { calls << QStringLiteral("%1.later").arg(name); });
        };
    };
    // Scheduled first but due last, so the result shows ordering by time. The two calls at 200 ms
    // keep the order in which they were scheduled.
    Loop::schedule(300, record("slow"));
    Loop::schedule(200, record("fast"));
    Loop::schedule(200, record("fast2"));
    const Loop::Handle cancelled = Loop::schedule(100, record("cancelled"));
    Loop::cancel(cancelled);
    EXPECT_FALSE(Loop::isScheduled(cancelled));

    // Stops one millisecond before "slow" is due: uptime is 50 + 299 = 349, and the call comes
    // with the next step.
    clock.advance(299);
    EXPECT_EQ(calls, QStringList({"fast@250/1200", "fast.later", "fast2@250/1200", "fast2.later"}));
    EXPECT_EQ(rt::Clock::uptime(), 349);
    clock.advance(1);
    // Four entries from before, plus "slow" and the call it deferred, which runs within the same
    // advance().
    EXPECT_EQ(calls.size(), 6);
    EXPECT_EQ(calls[4], "slow@350/1300");
    EXPECT_EQ(clock.elapsed(), 300);
}

TEST(Loop, FrameTickRunsWhileSomeoneListens)
{
    rt::TestClock clock;
    int ticks = 0;
    int ownedTicks = 0;
    auto owner = rt::make<rt::Object>();
    const Loop::Handle handle = Loop::addFrameListener([&] { ++ticks; });
    Loop::addFrameListener(owner.get(), [&] { ++ownedTicks; });
    EXPECT_TRUE(Loop::hasFrameListeners());

    // Ticks 16 ms apart, for example, fall at 16, 32 and 48; the further 16 ms below reach 66 and
    // take in the one at 64.
    clock.advance(50);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ownedTicks, 3);
    // The end of the owner also ends its listener, without any handle being removed.
    owner.reset();
    clock.advance(16);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(ownedTicks, 3);
    Loop::removeFrameListener(handle);
    // The dead owner's listener must not count here either, or the frame tick would be kept going
    // for nobody.
    EXPECT_FALSE(Loop::hasFrameListeners());
    clock.advance(100);
    EXPECT_EQ(ticks, 4);
}

TEST(Loop, TimedCallKeepsItsRemainingDelayAcrossTheTestClock)
{
    int calls = 0;
    // Scheduled on real time and taken over by the test clock below. Real time that passes in
    // between can only shorten the wait, so 10000 ms on the test clock are enough.
    const Loop::Handle handle = Loop::schedule(10000, [&] { ++calls; });
    {
        rt::TestClock clock;
        clock.advance(8000);
        EXPECT_EQ(calls, 0);
        clock.advance(2000);
        EXPECT_EQ(calls, 1);
    }
    const Loop::Handle outlives = Loop::schedule(5000, [&] { ++calls; });
    {
        rt::TestClock clock;
        clock.advance(4000);
    }
    // About a second of real time is left: the call is still waiting.
    EXPECT_TRUE(Loop::isScheduled(outlives));
    // The callback refers to the local counter, so it must not fire after this test has returned.
    Loop::cancel(outlives);
    EXPECT_FALSE(Loop::isScheduled(handle));
    EXPECT_EQ(calls, 1);
}

// A bad text in a server-supplied element throws out of its setter; the
// loop's entry points log it and go on.
TEST(Loop, AnErrorEscapingAHandlerIsLoggedAndTheLoopGoesOn)
{
    using Handler = std::function<void()>;
    struct Entry {
        const char* name;
        // Filled in just for the timer, whose log line must name the event as well.
        QString eventType;
        // Installs the handler at the entry point; what it returns keeps it.
        std::function<std::shared_ptr<void>(Handler)> install;
        // Moves the clock far enough for an installed handler to run once.
        std::function<void(rt::TestClock&)> run;
    };
    const auto listen = [](const std::shared_ptr<rt::Timer>& timer, const Handler& handler) {
        timer->addEventListener(rt::TimerEvent::TIMER,
                                rt::Listener::function([handler](const rt::EventPtr&) { handler(); }));
    };
    const Entry entries[] = {
        {"deferred call",
         {},
         [](Handler h) {
             Loop::callLater(h);
             return nullptr;
         },
         [](rt::TestClock& clock) { clock.runPending(); }},
        {"timed call",
         {},
         [](Handler h) {
             Loop::schedule(10, h);
             return nullptr;
         },
         [](rt::TestClock& clock) { clock.advance(10); }},
        {"frame tick",
         {},
         [](Handler h) {
             const Loop::Handle handle = Loop::addFrameListener(h);
             // A shared_ptr with a null pointer still calls its deleter when the last copy goes.
             // That removes the frame listener at the end of the round; left in place, it would
             // tick again in later rounds.
             return std::shared_ptr<void>(nullptr, [handle](void*) { Loop::removeFrameListener(handle); });
         },
         [](rt::TestClock& clock) { clock.advance(Loop::FRAME_INTERVAL); }},
        {"timer", rt::TimerEvent::TIMER,
         [listen](Handler h) {
             auto timer = rt::make<rt::Timer>(10, 1);
             listen(timer, h);
             timer->start();
             return std::shared_ptr<void>(timer);
         },
         [](rt::TestClock& clock) { clock.advance(10); }},
    };
    // An rt error, a standard exception and a thrown int, which has neither a type name nor a
    // message to report and is logged as "unknown".
    const struct {
        Handler raise;
        QString type;
        QString message;
    } errors[] = {
        {[] { throw rt::ArgumentError(QStringLiteral("Invalid icon: x")); }, QStringLiteral("ArgumentError"),
         QStringLiteral("Invalid icon: x")},
        {[] { throw std::runtime_error("bad data"); }, QStringLiteral("std::runtime_error"),
         QStringLiteral("bad data")},
        {[] { throw 7; }, QStringLiteral("unknown"), {}},
    };
    for (const Entry& entry : entries) {
        for (const auto& error : errors) {
            // Clock and log are new for each pairing. They are declared before the installed
            // handlers and so destroyed after them.
            rt::TestClock clock;
            rt::LogCapture log;
            int after = 0;
            // The throwing handler goes in first, so the second one running proves that the loop
            // got past the error.
            const auto first = entry.install(error.raise);
            const auto second = entry.install([&after] { ++after; });
            ASSERT_NO_THROW(entry.run(clock)) << entry.name;
            EXPECT_EQ(after, 1) << entry.name << " " << error.type.toStdString();
            // One record and no more: the second handler succeeds and writes nothing.
            ASSERT_EQ(log.records().size(), 1u) << entry.name;
            const QString line = log.messages().value(0);
            EXPECT_TRUE(line.contains(error.type) && line.contains(error.message) && line.contains(entry.name) &&
                        line.contains(entry.eventType))
                << line.toStdString();
        }
    }
}

} // namespace
