#pragma once

#include "devserver/HttpServerRequest.h"
#include "devserver/HttpServerResponse.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace devserver {

// Stand-ins of the outside services the app signs in to and shares to, on
// the development server, so that the whole road runs locally:
// - GET "/oauth2/authorize": back to `redirect_uri` (a 302) with a new
//   `code` and the same `state`;
// - POST "/oauth2/access_token" (form body): a JSON token for a code this
//   server issued (each one once), else 400;
// - GET "/sns/oauth2/access_token": a JSON token and `openid` for any code;
// - POST "/2/statuses/update" (form) and "/2/statuses/upload" (multipart,
//   the picture in the file field "pic"): the status as JSON, for an
//   `access_token` this server issued, else 401;
// - POST "/api/t/add" (form): `<root><errcode>0</errcode></root>`.
// Every request of these paths is recorded as it came. A test may make the
// next answers of a path fixed ones (answerWith).
class ShareServices {
public:
    static inline const QString AUTHORIZE_PATH = QStringLiteral("/oauth2/authorize");
    static inline const QString TOKEN_PATH = QStringLiteral("/oauth2/access_token");
    static inline const QString WECHAT_TOKEN_PATH = QStringLiteral("/sns/oauth2/access_token");
    static inline const QString UPDATE_PATH = QStringLiteral("/2/statuses/update");
    static inline const QString UPLOAD_PATH = QStringLiteral("/2/statuses/upload");
    static inline const QString TENCENT_ADD_PATH = QStringLiteral("/api/t/add");

    struct Received {
        QString method;
        QString path;
        // The query as sent, still encoded.
        QString query;
        QByteArray contentType;
        // The form fields of the body (form or multipart), in order.
        QList<std::pair<QString, QString>> fields;
        // The file part of a multipart body.
        QString fileField;
        QString fileName;
        QByteArray file;

        QString field(const QString& name) const;
        QStringList fieldNames() const;
    };

    // The answer of a path of these services; none for any other path.
    std::optional<HttpServerResponse> handle(const HttpServerRequest& request);

    const QList<Received>& received() const { return m_received; }
    // The requests of one path, in order.
    QList<Received> receivedAt(const QString& path) const;
    // Forgets what was received and the fixed answers.
    void clear()
    {
        m_received.clear();
        m_fixed.clear();
    }
    // Every later request of `path` gets this answer.
    void answerWith(const QString& path, int status, const QByteArray& body,
                    const QByteArray& contentType = "application/json");
    const QSet<QString>& issuedTokens() const { return m_tokens; }

private:
    HttpServerResponse authorize(const Received& request);
    HttpServerResponse token(const Received& request);
    HttpServerResponse wechatToken(const Received& request);
    HttpServerResponse status(const Received& request);
    static HttpServerResponse json(int status, const QByteArray& body);

    QList<Received> m_received;
    QHash<QString, HttpServerResponse> m_fixed;
    QSet<QString> m_codes;
    QSet<QString> m_tokens;
    int m_issued = 0;
};

} // namespace devserver
