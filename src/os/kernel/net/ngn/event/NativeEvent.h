#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// A report of the stack's native views: a tap on the video of the other party or on the own camera's.
// Its properties read and write the members of the data: nativeType ("type"), session.
class NativeEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString NATIVE = QStringLiteral("native");
    static inline const QString VIDEO_CONSUMER_CLICK = QStringLiteral("videoConsumerClick");
    static inline const QString VIDEO_PRODUCER_CLICK = QStringLiteral("videoProducerClick");

    explicit NativeEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                         bool bubbles = false, bool cancelable = false);
    ~NativeEvent() override;

    QString nativeType() const { return textMember(QStringLiteral("type")); }
    void setNativeType(const QString& value) { setMember(QStringLiteral("type"), value); }
    QString session() const { return textMember(QStringLiteral("session")); }
    void setSession(const QString& value) { setMember(QStringLiteral("session"), value); }

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
