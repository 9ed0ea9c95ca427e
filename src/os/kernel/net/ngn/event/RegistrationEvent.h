/*
 * Declares an event with two separate type values: the one listeners are registered for, held by
 * the event, and registrationType, held in the data. The constants name the kinds of event and the
 * registration states. The setters take any text and do not check it against these constants.
 */
#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// The progress of registering or unregistering the identity, with the registration's state.
// Its properties read and write the members of the data: registrationType ("type"), state.
class RegistrationEvent : public NgnEvent {
    RT_OBJECT
public:
    static inline const QString REGISTRATION = QStringLiteral("registration");
    static inline const QString REGISTRATION_INPROGRESS = QStringLiteral("registrationInprogress");
    static inline const QString REGISTRATION_OK = QStringLiteral("registrationOk");
    static inline const QString REGISTRATION_NOK = QStringLiteral("registrationNok");
    static inline const QString UNREGISTRATION_INPROGRESS = QStringLiteral("unregistrationInprogress");
    static inline const QString UNREGISTRATION_OK = QStringLiteral("unregistrationOk");
    static inline const QString UNREGISTRATION_NOK = QStringLiteral("unregistrationNok");
    // States.
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString CONNECTING = QStringLiteral("connecting");
    static inline const QString CONNECTED = QStringLiteral("connected");
    static inline const QString TERMINATING = QStringLiteral("terminating");
    static inline const QString TERMINATED = QStringLiteral("terminated");

    // With the type alone given, data is null, so registrationType and state both read as empty
    // text.
    explicit RegistrationEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                               bool bubbles = false, bool cancelable = false);
    ~RegistrationEvent() override;

    QString registrationType() const { return textMember(QStringLiteral("type")); }
    // Leaves the event's own type untouched. On null data, setting REGISTRATION_OK first creates
    // an object and then stores "registrationOk" as its "type" member.
    void setRegistrationType(const QString& value) { setMember(QStringLiteral("type"), value); }
    // An absent state gives empty text, which is not equal to NONE, the text "none".
    QString state() const { return textMember(QStringLiteral("state")); }
    void setState(const QString& value) { setMember(QStringLiteral("state"), value); }

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
