#pragma once

#include "os/kernel/event/DataEvent.h"

namespace os::device::extension::android::sensor {

// A reading of a sensor: its data is the last status the native side sent.
class SensorEvent : public kernel::event::DataEvent {
    RT_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");

    explicit SensorEvent(QString type = CHANGE, rt::Value data = rt::Value::null(), bool bubbles = false,
                         bool cancelable = false);
    ~SensorEvent() override;
};

} // namespace os::device::extension::android::sensor
