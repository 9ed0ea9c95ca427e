#pragma once

#include "devserver/HttpServerRequest.h"
#include "devserver/HttpServerResponse.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace devserver {

// A small HTTP/1.1 server on the loopback address: persistent connections,
// requests with a Content-Length body (no chunked uploads), one handler for
// every request. Requests that break the limits (a header block over 64 KiB,
// a body over `maxBodyBytes`) are refused and their connection closed.
class HttpServer {
public:
    using Handler = std::function<HttpServerResponse(const HttpServerRequest&)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on 127.0.0.1 at the port (0: a free one); false when it cannot.
    bool listen(quint16 port = 0);
    quint16 port() const;
    bool isListening() const;
    // Stops listening and drops every connection at once, answered or not;
    // a handler may call it.
    void stop();

    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

private:
    struct Connection;

    void accept();
    void read(QTcpSocket* socket);
    // Handles the complete requests in the buffer; false once the connection is closed.
    bool handleNext(QTcpSocket* socket, Connection& connection);
    void respond(QTcpSocket* socket, const HttpServerResponse& response, bool close);
    void refuse(QTcpSocket* socket, int status, const QByteArray& reason);
    void drop(QTcpSocket* socket);

    Handler m_handler;
    std::unique_ptr<QTcpServer> m_server;
    QHash<QTcpSocket*, std::shared_ptr<Connection>> m_connections;
    qint64 m_maxBodyBytes = 64 * 1024 * 1024;
};

} // namespace devserver
