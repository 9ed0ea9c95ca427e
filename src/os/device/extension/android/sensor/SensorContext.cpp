/*
 * Samples the sensor by timer instead of forwarding each native status: tick() reads the last
 * status the base holds and dispatches it. start() and finalize() switch the native sensor and the
 * timer together, while setRequestedUpdateInterval() replaces the timer alone. The range, power
 * and resolution queries need a runtime context and do not involve the timer.
 */
#include "os/device/extension/android/sensor/SensorContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "os/device/extension/android/sensor/SensorEvent.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/TimerEvent.h"

namespace os::device::extension::android::sensor {

namespace {
// An answer that is no number counts as 0, which stays distinct from the -1 given without a
// runtime context.
double number(const rt::Value& answer)
{
    return answer.isNumber() ? answer.toNumber() : 0;
}
} // namespace

RT_DEFINE_CLASS(SensorContext, "os.device.extension.android.sensor::SensorContext", b)
{
    b.base<AndroidNativeExtensionContext>()
        .method("isSupported", &SensorContext::isSupported)
        .method("setRequestedUpdateInterval", &SensorContext::setRequestedUpdateInterval)
        .method("getMaximumRange", &SensorContext::getMaximumRange)
        .method("getPower", &SensorContext::getPower)
        .method("getResolution", &SensorContext::getResolution);
}

// While the base is being constructed, a virtual call cannot reach this class's initialize(), so
// start() has to be called here explicitly.
SensorContext::SensorContext() : AndroidNativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, SENSOR)
{
    // The base's construction initialised the delegate; the sensor's own
    // part of that initialisation follows here.
    start();
}

// The timer's listener points at this object, so it is removed before the object goes away.
SensorContext::~SensorContext()
{
    disposeTimer();
}

void SensorContext::initialize(const rt::Value& data)
{
    AndroidNativeExtensionContext::initialize(data);
    start();
}

void SensorContext::start()
{
    call(QStringLiteral("startSensor"));
    // Initialising again first drops the running timer; otherwise two timers would tick and each
    // change would be dispatched twice.
    disposeTimer();
    m_timer = rt::make<rt::Timer>(m_interval);
    m_timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &SensorContext::tick));
    m_timer->start();
}

void SensorContext::finalize(const rt::Value& data)
{
    AndroidNativeExtensionContext::finalize(data);
    disposeTimer();
    call(QStringLiteral("stopSensor"));
}

// Does nothing without a timer, so the destructor may follow finalize(). Removal uses a newly
// built Listener with the same object and method as the one added, so the two must stay matched.
void SensorContext::disposeTimer()
{
    if (!m_timer)
        return;
    m_timer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &SensorContext::tick));
    m_timer->stop();
    m_timer.reset();
}

// The wait starts over: going from 200 to 1000 ms when 150 ms have passed puts the next tick 1000
// ms after this call. The native sensor is not told of the interval.
void SensorContext::setRequestedUpdateInterval(int milliseconds)
{
    m_interval = milliseconds;
    disposeTimer();
    m_timer = rt::make<rt::Timer>(m_interval);
    m_timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &SensorContext::tick));
    m_timer->start();
}

void SensorContext::tick(const rt::EventPtr& /*event*/)
{
    if (extensionContext().isNullish())
        return;
    rt::Value reading = rt::Value::null();
    // The status is read, not consumed, so an unchanged one is dispatched again on every tick,
    // each time in a new object.
    if (const auto status = lastStatus())
        reading = rt::Value(rt::PlainObject::create({{QStringLiteral("code"), rt::Value(status->code())},
                                                     {QStringLiteral("level"), rt::Value(status->level())}}));
    dispatchEvent(rt::make<SensorEvent>(SensorEvent::CHANGE, reading));
}

bool SensorContext::isSupported()
{
    return callTruth(QStringLiteral("isSupported"));
}

// Invokes "call" on the runtime context object directly, bypassing the inherited call() that
// getResolution() uses.
double SensorContext::runtimeNumber(const QString& name)
{
    const rt::Value runtime = extensionContext();
    if (runtime.isNullish() || !runtime.isObject())
        return -1;
    return number(runtime.objectPtr()->invokeMethod(QStringLiteral("call"), {name}));
}

double SensorContext::getMaximumRange()
{
    return runtimeNumber(QStringLiteral("getMaximumRange"));
}

double SensorContext::getPower()
{
    return runtimeNumber(QStringLiteral("getPower"));
}

double SensorContext::getResolution()
{
    if (extensionContext().isNullish())
        return -1;
    return number(call(QStringLiteral("getResolution")));
}

} // namespace os::device::extension::android::sensor
