#include "rt/loop/Timer.h"

#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/events/TimerEvent.h"
#include "rt/loop/Guarded.h"

#include <algorithm>
#include <cmath>

namespace rt {

RT_DEFINE_CLASS(Timer, "rt.loop::Timer", b)
{
    b.base<EventDispatcher>()
        .factory([](const ValueList& args) -> ObjectPtr {
            return make<Timer>(args.empty() ? 0.0 : args[0].toNumber(), args.size() > 1 ? args[1].toInt() : 0);
        })
        .property("delay", &Timer::delay, &Timer::setDelay)
        .property("repeatCount", &Timer::repeatCount, &Timer::setRepeatCount)
        .property("currentCount", &Timer::currentCount)
        .property("running", &Timer::running);
}

namespace {
double checkedDelay(double delay)
{
    if (!std::isfinite(delay) || delay < 0)
        throw RangeError(QStringLiteral("The Timer delay specified is out of range."), 2066);
    return delay;
}
} // namespace

Timer::Timer(double delay, int repeatCount) : m_delay(checkedDelay(delay)), m_repeatCount(repeatCount) {}

Timer::~Timer()
{
    unschedule();
}

std::int64_t Timer::interval() const
{
    // Whole milliseconds, at least one; far beyond any real delay is capped.
    return static_cast<std::int64_t>(std::clamp(std::llround(std::min(m_delay, 1e15)), 1LL, 1000000000000000LL));
}

void Timer::setDelay(double delay)
{
    m_delay = checkedDelay(delay);
    if (!m_running)
        return;
    unschedule();
    ++m_generation;
    scheduleTick(Loop::now() + interval());
}

void Timer::setRepeatCount(int repeatCount)
{
    m_repeatCount = repeatCount;
    if (m_running && m_repeatCount > 0 && m_currentCount >= m_repeatCount)
        stop();
}

void Timer::start()
{
    if (m_running)
        return;
    m_running = true;
    ++m_generation;
    scheduleTick(Loop::now() + interval());
}

void Timer::stop()
{
    if (!m_running)
        return;
    m_running = false;
    ++m_generation;
    unschedule();
}

void Timer::reset()
{
    stop();
    m_currentCount = 0;
}

void Timer::scheduleTick(std::int64_t due)
{
    m_due = std::max(due, Loop::now() + 1);
    // The loop holds a shared-owned timer while it runs; one that no
    // shared_ptr owns is reached through its life token and cancels its tick
    // when destroyed.
    Loop::Task task;
    if (auto self = std::static_pointer_cast<Timer>(weak_from_this().lock())) {
        task = [self] { self->tick(); };
    } else {
        task = [ref = WeakRef<Timer>(this)] {
            if (const auto timer = ref.lock())
                timer->tick();
        };
    }
    m_handle = Loop::scheduleAt(m_due, std::move(task));
}

void Timer::unschedule()
{
    if (m_handle)
        Loop::cancel(m_handle);
    m_handle = 0;
}

void Timer::tick()
{
    m_handle = 0;
    if (!m_running)
        return;
    const std::uint64_t generation = m_generation;
    ++m_currentCount;
    const bool last = m_repeatCount > 0 && m_currentCount >= m_repeatCount;
    if (!last) {
        // A late tick (the loop was busy) does not make up the ticks it missed.
        const std::int64_t next = m_due + interval();
        scheduleTick(next > Loop::now() ? next : Loop::now() + interval());
    }
    dispatchTick(TimerEvent::TIMER);
    if (last && m_running && generation == m_generation) {
        m_running = false;
        ++m_generation;
        dispatchTick(TimerEvent::TIMER_COMPLETE);
    }
}

void Timer::dispatchTick(const QString& type)
{
    // A tick is an entry point of the loop: a listener's error stops there,
    // and the timer keeps counting.
    runGuarded("a timer", type, [&] { dispatchEvent(make<TimerEvent>(type)); });
}

} // namespace rt
