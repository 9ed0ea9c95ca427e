/*
 * Keeps sessions in two structures that must change together: a hash from id to slot, and a list
 * of the same ids by last use, with each slot holding its iterator into the list. Finding a
 * session moves its id to the back, so expiry and the cap both take from the front.
 */
#include "devserver/SessionStore.h"

#include "rt/loop/Loop.h"

#include <QRandomGenerator>

#include <algorithm>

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

void SessionStore::setMaxSessions(qsizetype count)
{
    // With a cap of 0 the loop in create() would never find room and would pop an empty list.
    m_maxSessions = std::max<qsizetype>(1, count);
    while (m_sessions.size() > m_maxSessions)
        dropOldest();
}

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
    if (expired(*it->session, now)) {
        // The list entry goes first, since its iterator lives in the slot erased next.
        m_order.erase(it->place);
        m_sessions.erase(it);
        return nullptr;
    }
    it->session->lastUsed = now;
    // Splicing relinks the node without copying it, so the stored iterator stays valid.
    m_order.splice(m_order.end(), m_order, it->place);
    return it->session;
}

std::shared_ptr<Session> SessionStore::create()
{
    dropExpired();
    while (m_sessions.size() >= m_maxSessions)
        dropOldest();
    const QByteArray id = freshId();
    auto session = std::make_shared<Session>();
    session->id = QString::fromLatin1(id);
    session->lastUsed = rt::Loop::now();
    m_sessions.insert(id, {session, m_order.insert(m_order.end(), id)});
    return session;
}

void SessionStore::renew(Session& session)
{
    const auto it = m_sessions.find(session.id.toLatin1());
    const QByteArray id = freshId();
    session.id = QString::fromLatin1(id);
    if (it == m_sessions.end())
        return;
    // The slot moves to the new key with its place in the order unchanged; the list entry must be
    // rewritten too, as dropOldest() looks sessions up by it.
    Slot slot = std::move(*it);
    m_sessions.erase(it);
    *slot.place = id;
    m_sessions.insert(id, std::move(slot));
}

void SessionStore::dropExpired()
{
    // The least recently used come first: the walk stops at the first one in time.
    const std::int64_t now = rt::Loop::now();
    while (!m_order.empty() && expired(*m_sessions.constFind(m_order.front())->session, now))
        dropOldest();
}

void SessionStore::dropOldest()
{
    m_sessions.remove(m_order.front());
    m_order.pop_front();
}

} // namespace devserver
