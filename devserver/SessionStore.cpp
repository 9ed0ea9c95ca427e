#include "devserver/SessionStore.h"

#include "rt/loop/Loop.h"

#include <QRandomGenerator>

namespace devserver {

namespace {
// 128 random bits from the system's source: a session id cannot be guessed.
QByteArray freshId()
{
    QByteArray raw(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), raw.size() / 4);
    return raw.toHex().toUpper();
}
} // namespace

bool SessionStore::expired(const Session& session, std::int64_t now) const
{
    return now - session.lastUsed >= m_idleMs;
}

std::shared_ptr<Session> SessionStore::find(const QByteArray& cookie)
{
    const auto it = m_sessions.find(cookie);
    if (cookie.isEmpty() || it == m_sessions.end())
        return nullptr;
    const std::int64_t now = rt::Loop::now();
    if (expired(**it, now)) {
        m_sessions.erase(it);
        return nullptr;
    }
    (*it)->lastUsed = now;
    return *it;
}

std::shared_ptr<Session> SessionStore::create()
{
    dropExpired();
    const QByteArray id = freshId();
    auto session = std::make_shared<Session>();
    session->id = QString::fromLatin1(id);
    session->lastUsed = rt::Loop::now();
    m_sessions.insert(id, session);
    return session;
}

void SessionStore::renew(Session& session)
{
    std::shared_ptr<Session> held = m_sessions.take(session.id.toLatin1());
    const QByteArray id = freshId();
    session.id = QString::fromLatin1(id);
    if (held)
        m_sessions.insert(id, std::move(held));
}

void SessionStore::dropExpired()
{
    const std::int64_t now = rt::Loop::now();
    m_sessions.removeIf([this, now](const auto& entry) { return expired(*entry.value(), now); });
}

} // namespace devserver
