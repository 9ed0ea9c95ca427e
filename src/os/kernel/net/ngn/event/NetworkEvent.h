#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// A report about the network the stack uses, as it sends it.
class NetworkEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString NETWORK = QStringLiteral("network");

    explicit NetworkEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                          bool bubbles = false, bool cancelable = false);
    ~NetworkEvent() override;

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
