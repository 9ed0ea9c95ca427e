#pragma once

#include "rt/core/Object.h"

namespace os::kernel::notification {

class NotificationDefault;
using NotificationDefaultPtr = std::shared_ptr<const NotificationDefault>;

// One default effect of a local notification (sound, vibration, lights, or
// all of them), with the value the Android platform gives it. The four
// shared instances are the only ones the system uses; sets of defaults tell
// them apart by identity.
class NotificationDefault final : public rt::Object {
    RT_OBJECT
public:
    explicit NotificationDefault(int value = 0) : m_value(value) {}

    static inline const NotificationDefaultPtr DEFAULT_ALL = std::make_shared<const NotificationDefault>(-1);
    static inline const NotificationDefaultPtr DEFAULT_SOUND = std::make_shared<const NotificationDefault>(1);
    static inline const NotificationDefaultPtr DEFAULT_VIBRATE = std::make_shared<const NotificationDefault>(2);
    static inline const NotificationDefaultPtr DEFAULT_LIGHTS = std::make_shared<const NotificationDefault>(4);

    int value() const { return m_value; }

private:
    const int m_value;
};

} // namespace os::kernel::notification
