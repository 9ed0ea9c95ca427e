/*
 * Keeps the cookies servers set and turns them back into Cookie headers. store files them under
 * the exact endpoint text; cookieHeader looks that text up, while cookieHeaderForOrigin parses
 * every key and gathers those of one origin. Expiry is checked both on storing and on building a
 * header, since a cookie can run out in between.
 */
#include "rt/remoting/SessionCookies.h"

#include "rt/core/Singletons.h"

#include <QDateTime>
#include <QUrl>

namespace rt::remoting {

std::shared_ptr<SessionCookies> SessionCookies::getInstance()
{
    static std::shared_ptr<SessionCookies> instance;
    if (!instance) {
        instance = std::make_shared<SessionCookies>();
        // The callback drops the instance; once it has run, the next call makes a new one and
        // registers again.
        Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

namespace {
void appendLive(QByteArray& header, const QList<QNetworkCookie>& cookies)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QNetworkCookie& cookie : cookies) {
        if (!cookie.isSessionCookie() && cookie.expirationDate() <= now)
            continue;
        // The header may already hold another endpoint's cookies, so the separator depends on the
        // text so far and not on the position in this list.
        if (!header.isEmpty())
            header += "; ";
        header += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    }
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    const int defaultPort = a.scheme().compare(u"https", Qt::CaseInsensitive) == 0 ? 443 : 80;
    return a.isValid() && b.isValid() && !a.host().isEmpty() &&
           a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort) == b.port(defaultPort);
}
} // namespace

QByteArray SessionCookies::cookieHeader(const QString& endpoint) const
{
    QByteArray header;
    appendLive(header, m_cookies.value(endpoint));
    return header;
}

QByteArray SessionCookies::cookieHeaderForOrigin(const QString& url) const
{
    const QUrl target(url);
    QByteArray header;
    for (auto it = m_cookies.cbegin(); it != m_cookies.cend(); ++it)
        if (sameOrigin(target, QUrl(it.key())))
            appendLive(header, it.value());
    return header;
}

void SessionCookies::store(const QString& endpoint, const QList<QNetworkCookie>& cookies)
{
    if (cookies.isEmpty())
        return;
    QList<QNetworkCookie>& kept = m_cookies[endpoint];
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QNetworkCookie& cookie : cookies) {
        // The old cookie goes before the expiry test, so an expired one deletes its match and adds
        // nothing. Within one response, the last of several equal cookies wins.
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
