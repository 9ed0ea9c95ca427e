#pragma once

#include "tk/text/Label.h"

namespace rt {
class Timer;
}

namespace os::ui::control {

// The length of a voice recording while the user holds the record button:
// a text label counting the ticks of a repeating 1000 ms timer as
// "hh:mm:ss" (hours of 100 or more keep all their digits). start() restarts
// the count (`totalTime` -1 until the first tick; the text keeps its last
// value until then); stopTimer() stops and forgets the timer and zeroes the
// counters, leaving `text` and `totalTime` for the caller to read. A late
// tick still counts as one second.
//
// The field owns its timer; stopTimer() releases it.
class TimerField : public tk::Label {
    RT_OBJECT
public:
    static constexpr int INTERVAL = 1000;

    TimerField();
    ~TimerField() override;

    int totalTime() const { return m_totalTime; }
    bool counting() const { return m_timer != nullptr; }

    void start();
    void stopTimer();

private:
    void tick(const rt::EventPtr& event);

    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    int m_totalTime = -1;
    std::shared_ptr<rt::Timer> m_timer;
};

using TimerFieldPtr = std::shared_ptr<TimerField>;

} // namespace os::ui::control
