#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"
#include "rt/amf/ByteArray.h"

namespace os::kernel::net::ngn::event {

// A message received, its content of the kind contentType names.
// Its properties read and write the members of the data: contentType, content.
class MessageEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString MESSAGE = QStringLiteral("message");
    static inline const QString TEXT = QStringLiteral("text");
    static inline const QString BINARY = QStringLiteral("binary");

    explicit MessageEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                          bool bubbles = false, bool cancelable = false);
    ~MessageEvent() override;

    QString contentType() const { return textMember(QStringLiteral("contentType")); }
    void setContentType(const QString& value) { setMember(QStringLiteral("contentType"), value); }
    std::shared_ptr<rt::ByteArray> content() const { return bytesMember(QStringLiteral("content")); }
    void setContent(const std::shared_ptr<rt::ByteArray>& value) { setBytesMember(QStringLiteral("content"), value); }

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
