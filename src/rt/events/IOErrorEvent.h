#pragma once

#include "rt/events/ErrorEvent.h"

namespace rt {

// A failed input or output operation (a load, a file, a socket).
class IOErrorEvent : public ErrorEvent {
    RT_OBJECT
public:
    static inline const QString IO_ERROR = QStringLiteral("ioError");

    explicit IOErrorEvent(QString type = IO_ERROR, bool bubbles = false, bool cancelable = false, QString text = {},
                          int errorID = 0);

    EventPtr clone() const override;
    QString toString() const override;
};

} // namespace rt
