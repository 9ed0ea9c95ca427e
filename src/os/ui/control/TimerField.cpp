/*
 * Counts timer ticks in three counters that carry into each other, and derives both the shown text
 * and the total from them on each tick.
 */
#include "os/ui/control/TimerField.h"

#include "rt/core/Class.h"
#include "rt/events/TimerEvent.h"
#include "rt/loop/Timer.h"

namespace os::ui::control {

RT_DEFINE_CLASS(TimerField, "os.ui.control::TimerField", b)
{
    b.base<tk::Label>()
        .property("totalTime", &TimerField::totalTime)
        .method("start", &TimerField::start)
        .method("stopTimer", &TimerField::stopTimer);
}

namespace {
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

TimerField::TimerField() = default;

TimerField::~TimerField()
{
    if (m_timer)
        m_timer->stop();
}

void TimerField::start()
{
    m_totalTime = -1;
    // Ends a count still running, so that two timers never tick into the same counters.
    stopTimer();
    m_timer = rt::make<rt::Timer>(INTERVAL);
    m_timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &TimerField::tick));
    m_timer->start();
}

void TimerField::stopTimer()
{
    m_hour = m_minute = m_second = 0;
    // The member is emptied first, so counting() is already false while the timer is being
    // stopped, and a second call only zeroes the counters.
    if (const auto timer = std::exchange(m_timer, nullptr)) {
        timer->stop();
        timer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &TimerField::tick));
    }
}

void TimerField::tick(const rt::EventPtr&)
{
    // After 3599 ticks the counters stand at 00:59:59; the next one carries twice and gives
    // 01:00:00 with a total of 3600.
    if (++m_second == 60) {
        m_second = 0;
        if (++m_minute == 60) {
            m_minute = 0;
            ++m_hour;
        }
    }
    setText(twoDigits(m_hour) + u':' + twoDigits(m_minute) + u':' + twoDigits(m_second));
    m_totalTime = m_hour * 3600 + m_minute * 60 + m_second;
}

} // namespace os::ui::control
