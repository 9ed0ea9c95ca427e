#include "rt/remoting/SessionCookies.h"

#include "rt/core/Singletons.h"

#include <QDateTime>

namespace rt::remoting {

std::shared_ptr<SessionCookies> SessionCookies::getInstance()
{
    static std::shared_ptr<SessionCookies> instance;
    if (!instance) {
        instance = std::make_shared<SessionCookies>();
        Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

QByteArray SessionCookies::cookieHeader(const QString& endpoint) const
{
    QByteArray header;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QNetworkCookie& cookie : m_cookies.value(endpoint)) {
        if (!cookie.isSessionCookie() && cookie.expirationDate() <= now)
            continue;
        if (!header.isEmpty())
            header += "; ";
        header += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    }
    return header;
}

void SessionCookies::store(const QString& endpoint, const QList<QNetworkCookie>& cookies)
{
    if (cookies.isEmpty())
        return;
    QList<QNetworkCookie>& kept = m_cookies[endpoint];
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QNetworkCookie& cookie : cookies) {
        kept.removeIf([&cookie](const QNetworkCookie& old) { return old.hasSameIdentifier(cookie); });
        if (cookie.isSessionCookie() || cookie.expirationDate() > now)
            kept.append(cookie);
    }
}

void SessionCookies::clear(const QString& endpoint)
{
    m_cookies.remove(endpoint);
}

} // namespace rt::remoting
