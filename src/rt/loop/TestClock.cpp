/*
 * Puts loop and clock on virtual time for one object's lifetime and hands the moving of that time
 * to Loop.
 */
#include "rt/loop/TestClock.h"

#include "rt/loop/Clock.h"
#include "rt/core/Error.h"
#include "rt/loop/Loop.h"

namespace rt {

namespace {
bool s_active = false;
} // namespace

TestClock::TestClock(double wallTime, std::int64_t uptime) : m_startUptime(uptime)
{
    // Thrown before anything changes: no destructor runs for the refused object, so the clock
    // already active stays in force.
    if (s_active)
        throw IllegalOperationError(QStringLiteral("A test clock is already active."));
    s_active = true;
    Clock::pin(wallTime, uptime);
    Loop::enterVirtualTime(uptime);
}

TestClock::~TestClock()
{
    Loop::leaveVirtualTime();
    Clock::unpin();
    s_active = false;
}

void TestClock::advance(std::int64_t ms)
{
    Loop::advanceVirtualTime(ms);
}

int TestClock::runPending()
{
    return Loop::runPendingCalls();
}

std::int64_t TestClock::elapsed() const
{
    return Loop::now() - m_startUptime;
}

bool TestClock::isActive()
{
    return s_active;
}

} // namespace rt
