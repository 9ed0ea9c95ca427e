#pragma once

#include "os/kernel/event/DataEvent.h"

#include <QByteArray>

namespace rt {
class ByteArray;
}

namespace os::kernel::net::ngn::event {

// What the SIP/IMS stack's events share: a data event whose data is the
// object the stack sent, with typed properties over its members. Data that
// is no object reads as empty members (empty text, 0, no bytes); writing a
// member into such data makes it an object first.
class NgnEvent : public kernel::event::DataEvent {
    RT_OBJECT
public:
    explicit NgnEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                      bool bubbles = false, bool cancelable = false);
    ~NgnEvent() override;

protected:
    // The member as it is; undefined when the data is no object.
    rt::Value member(const QString& name) const;
    // Empty when absent; else the member's text form.
    QString textMember(const QString& name) const;
    // 0 when absent; else the member as an integer.
    int intMember(const QString& name) const;
    // Bytes travel as Base64 text in the stack's JSON: the decoded bytes, or
    // none (logged as a warning) when the member is present but no Base64 text.
    std::shared_ptr<rt::ByteArray> bytesMember(const QString& name) const;
    void setMember(const QString& name, const rt::Value& value);
    // Writes the bytes as Base64 text.
    void setBytesMember(const QString& name, const std::shared_ptr<rt::ByteArray>& bytes);

    QString describe(const QString& className) const;
};

} // namespace os::kernel::net::ngn::event
