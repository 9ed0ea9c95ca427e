#pragma once

#include "os/kernel/event/DataEvent.h"

namespace os::kernel::event {

// A fault travelling as the data of a data event, without a context. It has
// no clone of its own: a copy is a plain DataEvent.
class FaultEvent : public DataEvent {
    RT_OBJECT
public:
    static inline const QString FAULT = QStringLiteral("fault");

    explicit FaultEvent(QString type, rt::Value fault = rt::Value::null(), bool bubbles = false,
                        bool cancelable = false);
    ~FaultEvent() override;

    QString toString() const override;
};

using FaultEventPtr = std::shared_ptr<FaultEvent>;

} // namespace os::kernel::event
