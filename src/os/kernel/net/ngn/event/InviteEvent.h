/*
 * Gives typed access to the details of a call that an event carries in its data, along with the
 * texts that name the stages of a call. The getters and setters keep no copy, so a value set
 * through one of them is what the next read of that data member finds. A listener reads the stage
 * and the session from the same event.
 */
#pragma once

#include "os/kernel/net/ngn/event/NgnEvent.h"

namespace os::kernel::net::ngn::event {

// The course of a call, named by its session: incoming, ringing, in call, ended...
// Its properties read and write the members of the data: inviteType ("type"), session, remoteDisplayName, remoteUri,
// fromUri, toUri.
class InviteEvent : public NgnEvent {
    RT_OBJECT
public:
    // These are texts and not an enumeration: setInviteType accepts any text, and a comparison
    // must match in case, as in "remoteRinging". They are built during static initialisation, so
    // the static initialiser of another source file should not rely on them.
    static inline const QString INVITE = QStringLiteral("invite");
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString INCOMING = QStringLiteral("incoming");
    static inline const QString INPROGRESS = QStringLiteral("inprogress");
    static inline const QString REMOTE_RINGING = QStringLiteral("remoteRinging");
    static inline const QString EARLY_MEDIA = QStringLiteral("earlyMedia");
    static inline const QString INCALL = QStringLiteral("incall");
    static inline const QString TERMINATING = QStringLiteral("terminating");
    static inline const QString TERMINATED = QStringLiteral("terminated");
    static inline const QString MEDIA_UPDATING = QStringLiteral("mediaUpdating");
    static inline const QString MEDIA_UPDATED = QStringLiteral("mediaUpdated");

    explicit InviteEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                         bool bubbles = false, bool cancelable = false);
    ~InviteEvent() override;

    // This is the "type" member of the data and not the event's own type(): an event of type
    // "invite" can carry the invite type "incoming".
    QString inviteType() const { return textMember(QStringLiteral("type")); }
    void setInviteType(const QString& value) { setMember(QStringLiteral("type"), value); }
    QString session() const { return textMember(QStringLiteral("session")); }
    void setSession(const QString& value) { setMember(QStringLiteral("session"), value); }
    QString remoteDisplayName() const { return textMember(QStringLiteral("remoteDisplayName")); }
    void setRemoteDisplayName(const QString& value) { setMember(QStringLiteral("remoteDisplayName"), value); }
    QString remoteUri() const { return textMember(QStringLiteral("remoteUri")); }
    void setRemoteUri(const QString& value) { setMember(QStringLiteral("remoteUri"), value); }
    // The three addresses are separate members; setting fromUri or toUri does not update
    // remoteUri.
    QString fromUri() const { return textMember(QStringLiteral("fromUri")); }
    void setFromUri(const QString& value) { setMember(QStringLiteral("fromUri"), value); }
    QString toUri() const { return textMember(QStringLiteral("toUri")); }
    void setToUri(const QString& value) { setMember(QStringLiteral("toUri"), value); }

    rt::EventPtr clone() const override;
    QString toString() const override;
};

} // namespace os::kernel::net::ngn::event
