#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// A video frame ready for a session: its size in bytes, index and dimensions.
// Its properties read and write the members of the data: callbackType ("type"), session, size, index, width, height.
class CallbackEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString CALLBACK = QStringLiteral("callback");
    static inline const QString VIDEO = QStringLiteral("video");

    explicit CallbackEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                           bool bubbles = false, bool cancelable = false);
    ~CallbackEvent() override;

    QString callbackType() const { return textMember(QStringLiteral("type")); }
    void setCallbackType(const QString& value) { setMember(QStringLiteral("type"), value); }
    QString session() const { return textMember(QStringLiteral("session")); }
    void setSession(const QString& value) { setMember(QStringLiteral("session"), value); }
    int size() const { return intMember(QStringLiteral("size")); }
    void setSize(int value) { setMember(QStringLiteral("size"), value); }
    int index() const { return intMember(QStringLiteral("index")); }
    void setIndex(int value) { setMember(QStringLiteral("index"), value); }
    int width() const { return intMember(QStringLiteral("width")); }
    void setWidth(int value) { setMember(QStringLiteral("width"), value); }
    int height() const { return intMember(QStringLiteral("height")); }
    void setHeight(int value) { setMember(QStringLiteral("height"), value); }

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
