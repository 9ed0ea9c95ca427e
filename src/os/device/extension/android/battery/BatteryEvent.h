#pragma once

#include "os/kernel/event/DataEvent.h"

namespace os::device::extension::android::battery {

// A change of the battery, its data the native report. The numbers read the
// report's members of the same names; a member it lacks (or that is no
// number) reads as NaN.
class BatteryEvent : public kernel::event::DataEvent {
    RT_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");

    explicit BatteryEvent(QString type = CHANGE, rt::Value data = rt::Value::null(), bool bubbles = false,
                          bool cancelable = false);
    ~BatteryEvent() override;

    double level() const { return member(QStringLiteral("level")); }
    double scale() const { return member(QStringLiteral("scale")); }
    double temperature() const { return member(QStringLiteral("temperature")); }
    double voltage() const { return member(QStringLiteral("voltage")); }

private:
    double member(const QString& name) const;
};

} // namespace os::device::extension::android::battery
