/*
 * Drives Timer through ticking, completing, stopping, restarting and being destroyed, with time
 * moved by a TestClock except in the last test, which uses a real Qt event loop. Watch hangs
 * counting listeners on a timer, and the tests compare its counts with the timer's own. Those
 * listeners point back at the Watch, so a timer must be stopped before its Watch goes away.
 */
#include "rt/loop/Timer.h"

#include "rt/core/Class.h"
#include "rt/events/TimerEvent.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using rt::Timer;
using rt::TimerEvent;

// Counts a timer's ticks and completions.
struct Watch {
    int ticks = 0;
    int completes = 0;
    // Optional hook, run after the tick is counted, that lets a test change the timer from inside
    // its own event.
    std::function<void(Timer&)> onTick;

    explicit Watch(const std::shared_ptr<Timer>& timer)
    {
        // A raw pointer on purpose: a shared_ptr captured in the timer's own listener would keep
        // the timer alive for good.
        Timer* t = timer.get();
        timer->addEventListener(TimerEvent::TIMER, rt::Listener::function([this, t](const rt::EventPtr& e) {
                                    EXPECT_EQ(e->targetObject(), t);
                                    ++ticks;
                                    if (onTick)
                                        onTick(*t);
                                }));
        timer->addEventListener(TimerEvent::TIMER_COMPLETE,
                                rt::Listener::function([this](const rt::EventPtr&) { ++completes; }));
    }
};

struct RepeatCase {
    // Used as the name of the GoogleTest case, so it may hold letters and digits but no blanks.
    const char* title;
    double delay;
    int repeatCount;
    // Milliseconds the clock moves after start(); the fields below are what is expected by then.
    std::int64_t advance;
    int ticks;
    int completes;
    bool running;
};

class TimerRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(TimerRepeat, TicksAndCompletes)
{
    rt::TestClock clock;
    const RepeatCase& c = GetParam();
    auto timer = rt::make<Timer>(c.delay, c.repeatCount);
    Watch watch(timer);
    timer->start();
    clock.advance(c.advance);
    EXPECT_EQ(watch.ticks, c.ticks);
    EXPECT_EQ(timer->currentCount(), c.ticks);
    EXPECT_EQ(watch.completes, c.completes);
    EXPECT_EQ(timer->running(), c.running);
    // The loop holds a running timer, so without this an endless one could tick into a Watch that
    // no longer exists.
    timer->stop();
}

// With a delay of 3000, 9999 ms hold ticks at 3000, 6000 and 9000, so three. A repeat count of 0
// never completes; a count of 3 stops after the third tick and completes once. A delay of 0 acts
// as 1 ms and gives 10 ticks in 10 ms.
INSTANTIATE_TEST_SUITE_P(Timer, TimerRepeat,
                         ::testing::Values(RepeatCase{"poll3000", 3000, 0, 9999, 3, 0, true},
                                           RepeatCase{"beforeFirstTick", 3000, 0, 2999, 0, 0, true},
                                           RepeatCase{"oneShot", 500, 1, 5000, 1, 1, false},
                                           RepeatCase{"repeatCount", 100, 3, 1000, 3, 1, false},
                                           RepeatCase{"zeroDelayCountsAsOneMs", 0, 0, 10, 10, 0, true}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(Timer, StopResetAndRestart)
{
    rt::TestClock clock;
    auto timer = rt::make<Timer>(1000);
    Watch watch(timer);
    timer->start();
    // Ticks at 1000 and 2000. The 500 ms already run towards the third are lost by stopping.
    clock.advance(2500);
    timer->stop();
    clock.advance(5000);
    EXPECT_EQ(watch.ticks, 2);

    // The count goes on; the first tick comes a full delay after the restart.
    timer->start();
    clock.advance(999);
    EXPECT_EQ(timer->currentCount(), 2);
    clock.advance(1);
    EXPECT_EQ(timer->currentCount(), 3);

    // A restart discards the old schedule.
    clock.advance(600);
    // 600 ms of the period have gone. Had the old schedule survived, the 400 ms after the restart
    // would bring a tick; instead the next one needs the full 1000 ms, 400 + 600.
    timer->stop();
    timer->start();
    clock.advance(400);
    EXPECT_EQ(timer->currentCount(), 3);
    clock.advance(600);
    EXPECT_EQ(timer->currentCount(), 4);

    timer->reset();
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 0);
    clock.advance(5000);
    // reset() clears the timer's own count, but the Watch keeps its total of 4 and gets no further
    // tick.
    EXPECT_EQ(watch.ticks, 4);
}

TEST(Timer, ListenersMayStopOrReconfigureIt)
{
    rt::TestClock clock;
    auto timer = rt::make<Timer>(100, 5);
    Watch watch(timer);
    // The second tick comes at 200 ms and sets a delay of 1000, so the third is due at 1200 and
    // not at 300. It lowers the limit from 5 to the 3 already reached, which stops the timer with
    // no completion event.
    watch.onTick = [](Timer& t) {
        if (t.currentCount() == 2)
            t.setDelay(1000); // the schedule restarts from now
        if (t.currentCount() == 3)
            t.setRepeatCount(3); // reached: stops without completing
    };
    timer->start();
    clock.advance(1199);
    EXPECT_EQ(watch.ticks, 2);
    clock.advance(1);
    EXPECT_EQ(watch.ticks, 3);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(watch.completes, 0);
    EXPECT_THROW(timer->setDelay(-1), rt::RangeError);
}

TEST(Timer, RunningTimerIsHeldByTheLoopUntilItStops)
{
    rt::TestClock clock;
    int ticks = 0;
    std::weak_ptr<Timer> weak;
    {
        auto timer = rt::make<Timer>(100);
        weak = timer;
        timer->addEventListener(TimerEvent::TIMER, rt::Listener::function([&](const rt::EventPtr&) { ++ticks; }));
        timer->start();
    }
    clock.advance(250);
    EXPECT_EQ(ticks, 2);
    ASSERT_FALSE(weak.expired());
    // The loop lets go in stop(), which leaves the temporary from lock() as the last owner. It
    // dies at the end of this statement, so the weak pointer has expired on the next line.
    weak.lock()->stop();
    EXPECT_TRUE(weak.expired());

    // A timer no shared_ptr owns cancels its tick when it goes away.
    {
        // No shared_ptr exists for the loop to hold, so the destructor has to cancel the tick.
        // Otherwise the advance below would call into a dead object.
        Timer local(100);
        local.start();
    }
    clock.advance(1000);
}

TEST(Timer, TicksOnRealTime)
{
    ASSERT_FALSE(rt::TestClock::isActive());
    auto timer = rt::make<Timer>(1, 2);
    Watch watch(timer);
    QEventLoop loop;
    timer->addEventListener(TimerEvent::TIMER_COMPLETE,
                            rt::Listener::function([&](const rt::EventPtr&) { loop.quit(); }));
    // Ends the event loop after ten seconds, so a timer that never completes fails the checks
    // below instead of hanging the run.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(10000);
    timer->start();
    loop.exec();
    EXPECT_EQ(watch.ticks, 2);
    EXPECT_EQ(watch.completes, 1);
    timer->stop();
}

} // namespace
