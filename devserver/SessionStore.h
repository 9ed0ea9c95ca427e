#pragma once

#include "devserver/Session.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <list>
#include <memory>

namespace devserver {

// Sessions by the value of their cookie ("JSESSIONID"). A session unused for
// the idle time is gone: its cookie finds nothing, and it is dropped at the
// next creation. The store holds at most a cap of sessions: a creation at the
// cap drops the one unused the longest. Sessions are kept in the order of
// their last use, so that neither costs a walk over all of them. Times are
// the runtime loop's clock (virtual under a TestClock).
class SessionStore {
public:
    static inline const QByteArray COOKIE_NAME = QByteArrayLiteral("JSESSIONID");
    static constexpr std::int64_t DEFAULT_IDLE_MS = 30 * 60 * 1000;
    static constexpr qsizetype DEFAULT_MAX_SESSIONS = 100000;

    void setIdleTimeout(std::int64_t ms) { m_idleMs = ms; }
    // At least one.
    void setMaxSessions(qsizetype count);

    // The session of that cookie value, or null when there is none or it has
    // been idle too long; finding a session counts as using it.
    std::shared_ptr<Session> find(const QByteArray& cookie);
    // A new session under a fresh random id.
    std::shared_ptr<Session> create();
    // Gives the session a fresh id, as at a login: the old id finds nothing
    // from now on, so an id known before the login is worth nothing after it.
    void renew(Session& session);
    qsizetype size() const { return m_sessions.size(); }

private:
    // Ids from the least recently used on.
    using Order = std::list<QByteArray>;
    struct Slot {
        std::shared_ptr<Session> session;
        Order::iterator place;
    };

    bool expired(const Session& session, std::int64_t now) const;
    void dropExpired();
    void dropOldest();

    QHash<QByteArray, Slot> m_sessions;
    Order m_order;
    std::int64_t m_idleMs = DEFAULT_IDLE_MS;
    qsizetype m_maxSessions = DEFAULT_MAX_SESSIONS;
};

} // namespace devserver
