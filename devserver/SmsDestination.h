#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace devserver {

// The destination "smsClientServiceRO": "smsMessage" (mobile number) texts a
// recovery message to the number of a known account and answers {resCode,
// resMessage}: "1" and SENT; "0" and UNKNOWN for a number no account has;
// "0" and TOO_SOON for a second message to one number within
// RESEND_INTERVAL_MS (on the runtime loop's clock). No message leaves the
// server: the texts "sent" are kept for tests, without any password.
class SmsDestination {
public:
    static inline const QString NAME = QStringLiteral("smsClientServiceRO");
    static inline const QString SENT = QStringLiteral("新密码已通过短信发送，请注意查收");
    static inline const QString UNKNOWN = QStringLiteral("该手机号未注册");
    static inline const QString TOO_SOON = QStringLiteral("请稍后再试");
    static constexpr std::int64_t RESEND_INTERVAL_MS = 60000;

    // Whether a number belongs to an account.
    using Known = std::function<bool(const QString& number)>;

    explicit SmsDestination(DestinationRegistry& destinations);
    void setKnown(Known known) { m_known = std::move(known); }

    // The numbers texted, in order.
    const QStringList& sent() const { return m_sent; }

private:
    rt::Value smsMessage(const rt::ValueList& arguments);

    Known m_known;
    QHash<QString, std::int64_t> m_lastSent;
    QStringList m_sent;
};

} // namespace devserver
