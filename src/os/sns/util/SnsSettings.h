#pragma once

#include <QString>

namespace os::sns::util {

// The outside services' addresses and the client address the microblog
// posts report, read from the persistence manager at every use; the
// program holds none of them. A base is used only when it is an https
// address, or an http one on a loopback host; a missing or refused one gives
// an empty endpoint, which a request fails on as on any HTTP failure.
class SnsSettings {
public:
    SnsSettings() = delete;

    // The microblog service's token endpoint lies below this base ("/oauth2/access_token").
    static inline const QString SINA_TOKEN_BASE = QStringLiteral("sns.sinaTokenBase");
    // Its API ("/2/statuses/update", "/2/statuses/upload").
    static inline const QString SINA_API_BASE = QStringLiteral("sns.sinaApiBase");
    // The messaging service's token endpoint ("/sns/oauth2/access_token").
    static inline const QString WECHAT_TOKEN_BASE = QStringLiteral("sns.wechatTokenBase");
    // The second microblog service ("/api/t/add").
    static inline const QString TENCENT_BASE = QStringLiteral("sns.tencentBase");
    // A dotted IPv4 address.
    static inline const QString CLIENT_IP = QStringLiteral("sns.clientip");

    // The setting as text; empty when unset.
    static QString value(const QString& key);
    // The base the setting names, without a trailing "/", followed by
    // `path`; empty when the setting is missing or the base is refused.
    static QString endpoint(const QString& key, const QString& path);
    // https, or http on a loopback host.
    static bool allowedBase(const QString& address);
    // The client address when it is a dotted IPv4 address; empty otherwise.
    static QString clientIp();
};

} // namespace os::sns::util
