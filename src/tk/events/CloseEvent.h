#pragma once

#include "rt/events/Event.h"

namespace tk {

// "close" from a window or an alert; `detail` tells which button closed an
// alert (its flag), -1 when none did.
class CloseEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString CLOSE = QStringLiteral("close");

    explicit CloseEvent(QString type = CLOSE, bool bubbles = false, bool cancelable = false, int detail = -1);

    rt::EventPtr clone() const override;

    int detail;
};

using CloseEventPtr = std::shared_ptr<CloseEvent>;

} // namespace tk
