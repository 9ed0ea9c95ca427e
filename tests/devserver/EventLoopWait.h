#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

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

} // namespace devservertest
