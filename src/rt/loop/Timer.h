#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/loop/Loop.h"

namespace rt {

// A timer that dispatches "timer" every `delay` milliseconds, the first one
// interval after start(), and "timerComplete" after `repeatCount` ticks
// (0: it runs until stopped).
//
// A running timer is held by the loop until it stops or completes, so a
// started timer ticks even when its creator keeps no reference; its listeners
// are held as listeners are (a member function does not keep its owner
// alive). Stop a timer to release it.
class Timer : public EventDispatcher {
    RT_OBJECT
public:
    // Throws RangeError for a negative or non-finite delay.
    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return m_delay; }
    // While running, the schedule restarts from now with the new delay; the
    // count is kept.
    void setDelay(double delay);
    int repeatCount() const { return m_repeatCount; }
    // While running, a count already reached stops the timer.
    void setRepeatCount(int repeatCount);
    // Ticks since the last reset.
    int currentCount() const { return m_currentCount; }
    bool running() const { return m_running; }

    // Starts a stopped timer (no effect on a running one). The count goes on
    // from where stop() left it; the first tick comes a full delay later.
    void start();
    // Stops without resetting the count.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    std::int64_t interval() const;
    void scheduleTick(std::int64_t due);
    void unschedule();
    void tick();
    void dispatchTick(const QString& type);

    double m_delay;
    int m_repeatCount;
    int m_currentCount = 0;
    bool m_running = false;
    // Changes whenever the schedule is replaced, so that a tick can tell that
    // its listeners restarted the timer.
    std::uint64_t m_generation = 0;
    Loop::Handle m_handle = 0;
    std::int64_t m_due = 0;
};

using TimerPtr = std::shared_ptr<Timer>;

} // namespace rt
