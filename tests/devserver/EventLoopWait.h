#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <functional>

namespace devservertest {

// Runs the real event loop until `done` holds, or gives up after the guard
// time: network tests wait for events, never for a fixed time.
inline bool waitUntil(const std::function<bool()>& done, int guardMs = 10000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > guardMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Runs the loop until a few turns in a row find nothing to do: once the
// clients of a test stop sending, the server reaches the state it keeps.
inline void settle()
{
    QEventLoop loop;
    for (int quiet = 0; quiet < 5;)
        quiet = loop.processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
}

} // namespace devservertest
