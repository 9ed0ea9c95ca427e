#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// A report about the device's contacts, as the stack sends it.
class NativeContactEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString NATIVE_CONTACT = QStringLiteral("nativeContact");

    explicit NativeContactEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                                bool bubbles = false, bool cancelable = false);
    ~NativeContactEvent() override;

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
