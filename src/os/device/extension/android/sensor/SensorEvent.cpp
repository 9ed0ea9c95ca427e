/*
 * Adds no members to DataEvent and exists so that listeners can tell sensor readings by class; the
 * base's third constructor argument is always null here.
 */
#include "os/device/extension/android/sensor/SensorEvent.h"

#include "rt/core/Class.h"

namespace os::device::extension::android::sensor {

RT_DEFINE_CLASS(SensorEvent, "os.device.extension.android.sensor::SensorEvent", b)
{
    b.base<kernel::event::DataEvent>();
}

SensorEvent::SensorEvent(QString type, rt::Value data, bool bubbles, bool cancelable)
    : DataEvent(std::move(type), std::move(data), rt::Value::null(), bubbles, cancelable)
{
}

SensorEvent::~SensorEvent() = default;

} // namespace os::device::extension::android::sensor
