#pragma once

#include "os/kernel/event/DataEvent.h"

namespace os::device::extension::android::simscan {

// A scan of the SIM reader, its data the native report.
class SimscanEvent : public kernel::event::DataEvent {
    RT_OBJECT
public:
    static inline const QString SCAN = QStringLiteral("scan");

    explicit SimscanEvent(QString type = SCAN, rt::Value data = rt::Value::null(), bool bubbles = false,
                          bool cancelable = false);
    ~SimscanEvent() override;
};

} // namespace os::device::extension::android::simscan
