/*
 * Answers wall and run time from the system, or from one shared pinned state while that is active.
 * Pinned time stands still until advance() moves both values by the same amount.
 */
#include "rt/loop/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace rt {

namespace {
struct Pinned {
    bool active = false;
    double wall = 0;
    std::int64_t uptime = 0;
};
Pinned& pinned()
{
    static Pinned p;
    return p;
}
QElapsedTimer& startTimer()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
} // namespace

double Clock::now()
{
    if (pinned().active)
        return pinned().wall;
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

std::int64_t Clock::uptime()
{
    if (pinned().active)
        return pinned().uptime;
    return startTimer().elapsed();
}

void Clock::pin(double wallTime, std::int64_t uptimeMs)
{
    pinned() = {true, wallTime, uptimeMs};
}

void Clock::advance(std::int64_t ms)
{
    // Without a pin this does nothing, so the loop's virtual time can call it whether or not the
    // clock is pinned.
    if (!pinned().active)
        return;
    pinned().wall += static_cast<double>(ms);
    pinned().uptime += ms;
}

void Clock::unpin()
{
    // The old values stay but are not read; the next pin() overwrites them.
    pinned().active = false;
}

bool Clock::isPinned()
{
    return pinned().active;
}

} // namespace rt
