/*
 * Stands in for a real microphone by logging calls and dispatching sample batches on request.
 * Settings are logged and then passed to Microphone, so its own state follows too. feed() and
 * startCapture() may come in either order, as both try to start the timer through scheduleFeed().
 */
#include "tk/media/FakeMicrophone.h"

#include "rt/core/Class.h"
#include "rt/events/StatusEvent.h"
#include "rt/loop/Loop.h"
#include "tk/media/SampleDataEvent.h"

namespace tk {

RT_DEFINE_CLASS(FakeMicrophone, "tk.media::FakeMicrophone", b)
{
    b.base<Microphone>();
}

FakeMicrophone::FakeMicrophone() = default;

FakeMicrophone::~FakeMicrophone()
{
    if (m_feedHandle)
        rt::Loop::cancel(m_feedHandle);
}

void FakeMicrophone::setGain(double gain)
{
    m_calls << QStringLiteral("setGain ") + rt::numberToString(gain);
    Microphone::setGain(gain);
}

void FakeMicrophone::setRate(int kHz)
{
    m_calls << QStringLiteral("setRate %1").arg(kHz);
    Microphone::setRate(kHz);
}

void FakeMicrophone::setSilenceLevel(double level, int timeout)
{
    m_calls << QStringLiteral("setSilenceLevel %1 %2").arg(rt::numberToString(level)).arg(timeout);
    Microphone::setSilenceLevel(level, timeout);
}

void FakeMicrophone::startCapture()
{
    m_calls << QStringLiteral("startCapture");
    m_capturing = true;
    scheduleFeed();
}

void FakeMicrophone::stopCapture()
{
    m_calls << QStringLiteral("stopCapture");
    m_capturing = false;
    // The handle is zeroed as it is cancelled, so that a later startCapture() can schedule again;
    // interval and batch are kept for it.
    if (m_feedHandle)
        rt::Loop::cancel(std::exchange(m_feedHandle, 0));
}

void FakeMicrophone::push(const std::vector<float>& samples)
{
    if (m_capturing)
        dispatchEvent(rt::makeEvent<SampleDataEvent>(SampleDataEvent::SAMPLE_DATA, samples));
}

void FakeMicrophone::feed(int intervalMs, std::vector<float> batch)
{
    m_interval = intervalMs;
    m_batch = std::move(batch);
    scheduleFeed();
}

// Keeps at most one timer pending, with a handle of 0 meaning none. If feed(20, b) is called while
// a 100 ms timer waits, that timer still fires on time, but with b; the 20 ms steps begin after
// it.
void FakeMicrophone::scheduleFeed()
{
    if (!m_capturing || m_interval <= 0 || m_feedHandle)
        return;
    m_feedHandle = rt::Loop::schedule(m_interval, [this] {
        // Cleared before the push, so a listener may stop or refeed; the call after it then
        // schedules nothing if capture has stopped or a timer is already waiting.
        m_feedHandle = 0;
        push(m_batch);
        scheduleFeed();
    });
}

void FakeMicrophone::reportStatus(const QString& code)
{
    dispatchEvent(
        rt::makeEvent<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, code, QStringLiteral("status")));
}

} // namespace tk
