#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// A report about the stack itself (started, stopped...), as it sends it.
class StackEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString STACK = QStringLiteral("stack");

    explicit StackEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                        bool bubbles = false, bool cancelable = false);
    ~StackEvent() override;

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
