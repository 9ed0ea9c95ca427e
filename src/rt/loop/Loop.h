#pragma once

#include <cstdint>
#include <functional>

namespace rt {

class Object;

// The one event loop of the program, on Qt's event loop: deferred calls,
// timed calls (under rt::Timer) and the frame tick. Everything runs on the
// thread that runs the QCoreApplication; nothing here is locked.
//
// Time has two drivers: real time (Qt timers) and, while a TestClock is
// active, virtual time that only moves when the test advances it.
class Loop {
public:
    using Task = std::function<void()>;
    // Identifies a timed call or a frame listener; 0 is no handle.
    using Handle = std::uint64_t;

    // Interval of the frame tick in milliseconds (about 60 frames a second).
    static constexpr std::int64_t FRAME_INTERVAL = 16;

    Loop() = delete;

    // Runs the task on the next turn of the loop, after the calls already
    // waiting (first in, first out). A task deferred during a turn waits for
    // the next one.
    static void callLater(Task task);
    // As callLater, but the task is dropped when the owner has died by then.
    static void callLater(const Object* owner, Task task);

    // The loop's clock in milliseconds: monotonic; virtual under a TestClock.
    static std::int64_t now();
    // Runs the task once `now()` has reached `due`. Delays under 1 ms count as
    // 1 ms, so that a task that schedules itself again cannot starve the loop.
    // Calls due at the same time run in the order they were scheduled.
    static Handle scheduleAt(std::int64_t due, Task task);
    static Handle schedule(std::int64_t delayMs, Task task) { return scheduleAt(now() + delayMs, std::move(task)); }
    // Forgets a timed call that has not run yet.
    static void cancel(Handle handle);
    static bool isScheduled(Handle handle);

    // The frame tick: listeners run once a frame, in the order they were
    // added. The tick only runs while someone listens.
    static Handle addFrameListener(Task callback);
    // As addFrameListener, but the listener goes away with its owner.
    static Handle addFrameListener(const Object* owner, Task callback);
    static void removeFrameListener(Handle handle);
    static bool hasFrameListeners();

private:
    friend class TestClock;

    // Virtual time (TestClock).
    static void enterVirtualTime(std::int64_t start);
    static void leaveVirtualTime();
    static void advanceVirtualTime(std::int64_t ms);
    static int runPendingCalls();
};

} // namespace rt
