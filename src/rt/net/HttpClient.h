#pragma once

#include "rt/net/HttpLoader.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;
class QNetworkReply;

namespace rt {

// The program's one HTTP client, on Qt Network: one connection pool and one
// cookie store that every loader, upload and remoting channel shares. It
// needs the application object; it lives until exit.
class HttpClient {
public:
    static HttpClient& instance();

    // Starts a transfer and answers its loader (see HttpLoader).
    static HttpLoaderPtr load(const HttpRequest& request);

    QNetworkAccessManager& manager();

    // Form encoding of name/value pairs ("a=1&b=%E5%9F%8E"): every byte but
    // the unreserved ASCII marks is percent-encoded, "+" and spaces included.
    static QByteArray encodeVariables(const QList<std::pair<QString, QString>>& variables);

private:
    HttpClient();
    ~HttpClient();
    friend class HttpLoader;
    // Sends the request as its method and body say; the reply's parent is
    // the manager. Null when an upload's file cannot be opened.
    QNetworkReply* send(const HttpRequest& request, QNetworkRequest& network);

    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace rt
