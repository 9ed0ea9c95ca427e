#pragma once

#include "rt/events/EventDispatcher.h"

#include <QByteArray>
#include <QList>

#include <utility>

namespace os::sns::util {

// A small client of the microblog service's API, below the base the
// setting SnsSettings::SINA_API_BASE names: an API call by name with its
// parameters (callWeiboAPI), and a status with a picture (updateStatus, a
// multipart POST to "2/statuses/upload" with the field `status` and the
// picture as the file field "pic" named "pic.jpg"). The access token goes in
// the request body (form field `access_token`), never in the address; the
// consumer secret is held for the service's sign-in and sent by no call.
//
// Each call answers with one action event: the event types it names (a
// call) or "updateStatusResult" / "updateStatusError" (a status with a
// picture), the parsed JSON reply as data. An HTTP failure, a missing or
// refused API base, a reply that is no JSON object and one that names an
// `error_code` or `error` are errors.
//
// Lifetime: its owner holds it; each call's loader keeps itself alive until
// its answer and reaches the client weakly.
class MicroblogClient : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString CALL_WEIBO_API_RESULT = QStringLiteral("callWeiboApiResult");
    static inline const QString CALL_WEIBO_API_ERROR = QStringLiteral("callWeiboApiError");
    static inline const QString UPDATE_STATUS_RESULT = QStringLiteral("updateStatusResult");
    static inline const QString UPDATE_STATUS_ERROR = QStringLiteral("updateStatusError");
    static inline const QString STATUSES_UPDATE = QStringLiteral("2/statuses/update");
    static inline const QString STATUSES_UPLOAD = QStringLiteral("2/statuses/upload");

    using Parameters = QList<std::pair<QString, QString>>;

    MicroblogClient();
    ~MicroblogClient() override;

    const QString& consumerKey() const { return m_consumerKey; }
    void setConsumerKey(const QString& key) { m_consumerKey = key; }
    const QString& consumerSecret() const { return m_consumerSecret; }
    void setConsumerSecret(const QString& secret) { m_consumerSecret = secret; }
    const QString& accessToken() const { return m_accessToken; }
    void setAccessToken(const QString& token) { m_accessToken = token; }

    // The API `api` (a path such as "2/statuses/update") by `method` ("GET"
    // or "POST"), the parameters in the query or the form body.
    void callWeiboAPI(const QString& api, const Parameters& parameters, const QString& method,
                      const QString& resultType, const QString& errorType);
    void updateStatus(const QString& status, const QByteArray& picture);

private:
    void send(const QString& api, const QString& method, const Parameters& parameters, const QByteArray* picture,
              const QString& resultType, const QString& errorType);

    QString m_consumerKey;
    QString m_consumerSecret;
    QString m_accessToken;
};

} // namespace os::sns::util
