#pragma once

#include "rt/events/Event.h"

namespace rt {

// A tick of an rt::Timer, or the end of its repeat count.
class TimerEvent : public Event {
    RT_OBJECT
public:
    static inline const QString TIMER = QStringLiteral("timer");
    static inline const QString TIMER_COMPLETE = QStringLiteral("timerComplete");

    explicit TimerEvent(QString type, bool bubbles = false, bool cancelable = false);

    EventPtr clone() const override;
    QString toString() const override;
};

} // namespace rt
