/*
 * Gives typed access to a battery report without copying it: each getter looks its member up in
 * the event's data at the time of the call.
 */
#include "os/device/extension/android/battery/BatteryEvent.h"

#include "rt/core/Class.h"

#include <limits>

namespace os::device::extension::android::battery {

RT_DEFINE_CLASS(BatteryEvent, "os.device.extension.android.battery::BatteryEvent", b)
{
    b.base<kernel::event::DataEvent>()
        .property("level", &BatteryEvent::level)
        .property("scale", &BatteryEvent::scale)
        .property("temperature", &BatteryEvent::temperature)
        .property("voltage", &BatteryEvent::voltage);
}

BatteryEvent::BatteryEvent(QString type, rt::Value data, bool bubbles, bool cancelable)
    : DataEvent(std::move(type), std::move(data), rt::Value::null(), bubbles, cancelable)
{
}

BatteryEvent::~BatteryEvent() = default;

// NaN keeps a missing reading apart from a real 0. Text is not converted, so a level of "87" also
// reads as NaN; test with isnan, since NaN equals nothing.
double BatteryEvent::member(const QString& name) const
{
    const rt::Value report = data();
    const rt::Value value = report.isObject() ? report.get(name) : rt::Value();
    return value.isNumber() ? value.toNumber() : std::numeric_limits<double>::quiet_NaN();
}

} // namespace os::device::extension::android::battery
