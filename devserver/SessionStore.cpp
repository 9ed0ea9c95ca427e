#include "devserver/SessionStore.h"

#include <QRandomGenerator>

namespace devserver {

std::shared_ptr<Session> SessionStore::find(const QByteArray& cookie) const
{
    return cookie.isEmpty() ? nullptr : m_sessions.value(cookie);
}

std::shared_ptr<Session> SessionStore::create()
{
    // 128 random bits from the system's source: a session id cannot be guessed.
    QByteArray raw(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), raw.size() / 4);
    const QByteArray id = raw.toHex().toUpper();
    auto session = std::make_shared<Session>();
    session->id = QString::fromLatin1(id);
    m_sessions.insert(id, session);
    return session;
}

} // namespace devserver
