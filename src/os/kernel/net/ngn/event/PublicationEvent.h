#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// The outcome of publishing the presence, with the server's phrase.
// Its properties read and write the members of the data: phrase.
class PublicationEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString PUBLICATION = QStringLiteral("publication");

    explicit PublicationEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                              bool bubbles = false, bool cancelable = false);
    ~PublicationEvent() override;

    QString phrase() const { return textMember(QStringLiteral("phrase")); }
    void setPhrase(const QString& value) { setMember(QStringLiteral("phrase"), value); }

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
