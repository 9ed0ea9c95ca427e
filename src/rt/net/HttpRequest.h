#pragma once

#include "rt/net/HttpUploadFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace rt {

// What an HttpLoader sends. A GET or HEAD carries `variables` in its query;
// a POST sends, in this order of preference, a multipart upload of `upload`
// with `variables` as its other fields, the raw `data` with `contentType`,
// or `variables` form-encoded.
struct HttpRequest {
    static inline const QString GET = QStringLiteral("GET");
    static inline const QString POST = QStringLiteral("POST");
    static inline const QString HEAD = QStringLiteral("HEAD");
    static inline const QString FORM_CONTENT_TYPE = QStringLiteral("application/x-www-form-urlencoded");

    QString url;
    QString method = GET;
    QList<std::pair<QString, QString>> variables;
    QByteArray data;
    // The type of a raw body (a form body when empty).
    QString contentType;
    std::optional<HttpUploadFile> upload;
    QList<std::pair<QByteArray, QByteArray>> requestHeaders;
    // Milliseconds the whole transfer may take; 0 for no limit.
    int timeout = 0;
    // A file the response body streams into as it arrives, under the
    // download limit (HttpClient::Limits), instead of memory: written aside
    // and put in place only when the transfer completes. Empty: the body is
    // kept in memory, under the response limit.
    QString saveTo;
    // Off: no cookie of the shared store is sent or kept, and the caller
    // handles the Cookie and Set-Cookie headers itself.
    bool useCookieStore = true;
    bool followRedirects = true;
    // On: the address carries a secret, so the log and the error texts name
    // the request without it.
    bool privateAddress = false;
};

} // namespace rt
