#pragma once

#include "devserver/Session.h"

#include <QHash>

#include <memory>

namespace devserver {

// Sessions by the value of their cookie ("JSESSIONID"), kept while the
// server runs.
class SessionStore {
public:
    static inline const QByteArray COOKIE_NAME = QByteArrayLiteral("JSESSIONID");

    // The session of that cookie value, or null when there is none.
    std::shared_ptr<Session> find(const QByteArray& cookie) const;
    // A new session under a fresh random id.
    std::shared_ptr<Session> create();
    qsizetype size() const { return m_sessions.size(); }

private:
    QHash<QByteArray, std::shared_ptr<Session>> m_sessions;
};

} // namespace devserver
