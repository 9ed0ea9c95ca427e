#pragma once

#include <QHash>
#include <QList>
#include <QNetworkCookie>
#include <QString>

#include <memory>

namespace rt::remoting {

// The session cookies of the remoting channels, kept per endpoint: two
// servers on one host (one address, two ports) hold two sessions, which a
// cookie store keyed by host alone would mix up.
class SessionCookies {
public:
    static std::shared_ptr<SessionCookies> getInstance();

    // The Cookie header for a request to the endpoint (empty when none).
    QByteArray cookieHeader(const QString& endpoint) const;
    // The Cookie header for another request of the channels' servers (an
    // upload): the cookies of every endpoint of the address's scheme, host
    // and port; a request to any other origin gets none (empty).
    QByteArray cookieHeaderForOrigin(const QString& url) const;
    // Keeps what a response set: a cookie replaces the one of the same name,
    // path and domain; an expired one removes it.
    void store(const QString& endpoint, const QList<QNetworkCookie>& cookies);
    void clear(const QString& endpoint);

private:
    QHash<QString, QList<QNetworkCookie>> m_cookies;
};

} // namespace rt::remoting
