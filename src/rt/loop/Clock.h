#pragma once

#include <cstdint>

namespace rt {

// Time as the framework reads it. Tests pin both clocks through the test
// clock, so nothing time-driven needs a real wait.
class Clock {
public:
    // Wall clock: milliseconds since 1970 UTC.
    static double now();
    // Run-time clock: milliseconds since the process started.
    static std::int64_t uptime();

    // Test hooks: while set, now() answers the pinned value plus the virtual
    // time that has passed (see TestClock).
    static void pin(double wallTime, std::int64_t uptimeMs);
    static void advance(std::int64_t ms);
    static void unpin();
    static bool isPinned();
};

} // namespace rt
