#pragma once

#include <cstdint>

namespace rt {

// Takes over time for a test. While it lives, rt::Clock answers a pinned
// wall clock and uptime, and timers, deferred calls and the frame tick run on
// virtual time that moves only through advance(): a 3000 ms poll is tested
// without waiting. Work still scheduled when it ends carries on in real time
// with what was left of its delay.
//
// One test clock at a time.
class TestClock {
public:
    // 2024-01-01 00:00:00 UTC.
    static constexpr double DEFAULT_WALL_TIME = 1704067200000.0;

    explicit TestClock(double wallTime = DEFAULT_WALL_TIME, std::int64_t uptime = 0);
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    // Moves time forward by `ms`: runs the deferred calls waiting, then every
    // timed call and frame tick (every 16 ms while someone listens) that falls
    // within the span, in time order, each followed by the calls it deferred;
    // the clocks stop at the end of the span.
    void advance(std::int64_t ms);
    // Runs deferred calls, turn after turn, until none waits; answers how many ran.
    int runPending();
    // Virtual milliseconds since this clock took over.
    std::int64_t elapsed() const;

    static bool isActive();

private:
    std::int64_t m_startUptime;
};

} // namespace rt
