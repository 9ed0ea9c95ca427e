#pragma once

#include "rt/events/Event.h"

namespace os::kernel::event {

// A time-out, carrying nothing but its type and flags.
class TimeoutEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString TIMEOUT = QStringLiteral("timeout");

    explicit TimeoutEvent(QString type, bool bubbles = false, bool cancelable = false);
    ~TimeoutEvent() override;

    rt::EventPtr clone() const override;
    QString toString() const override;
};

using TimeoutEventPtr = std::shared_ptr<TimeoutEvent>;

} // namespace os::kernel::event
