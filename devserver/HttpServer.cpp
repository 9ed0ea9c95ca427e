#include "devserver/HttpServer.h"

#include "rt/log/Log.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <exception>

namespace devserver {

namespace {
constexpr qsizetype MAX_HEADER_BYTES = 64 * 1024;

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("devserver"));
    return l;
}

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

// A Content-Length of digits only; -1 when malformed.
qint64 contentLengthOf(const QByteArray& text)
{
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 18)
        return -1;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

struct HttpServer::Connection {
    QByteArray buffer;
    bool headersDone = false;
    HttpServerRequest request;
    qint64 contentLength = 0;
    bool keepAlive = true;
    // Refused: whatever else comes is ignored until the peer has gone.
    bool closing = false;
};

HttpServer::HttpServer(Handler handler) : m_handler(std::move(handler)) {}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::listen(quint16 port)
{
    if (!m_server) {
        m_server = std::make_unique<QTcpServer>();
        QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] { accept(); });
    }
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool HttpServer::isListening() const
{
    return m_server && m_server->isListening();
}

void HttpServer::stop()
{
    if (m_server)
        m_server->close();
    const QList<QTcpSocket*> sockets = m_connections.keys();
    for (QTcpSocket* socket : sockets)
        drop(socket);
}

void HttpServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_connections.insert(socket, std::make_shared<Connection>());
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpServer::read(QTcpSocket* socket)
{
    const std::shared_ptr<Connection> connection = m_connections.value(socket);
    if (!connection || connection->closing) {
        socket->readAll();
        return;
    }
    connection->buffer += socket->readAll();
    handleNext(socket, *connection);
}

bool HttpServer::handleNext(QTcpSocket* socket, Connection& connection)
{
    for (;;) {
        if (!connection.headersDone) {
            const qsizetype end = connection.buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                if (connection.buffer.size() > MAX_HEADER_BYTES)
                    refuse(socket, 431, "header block too large");
                return connection.buffer.size() <= MAX_HEADER_BYTES;
            }
            if (end > MAX_HEADER_BYTES) {
                refuse(socket, 431, "header block too large");
                return false;
            }
            const QList<QByteArray> lines = connection.buffer.left(end).split('\n');
            connection.buffer.remove(0, end + 4);
            const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
            if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
                refuse(socket, 400, "malformed request line");
                return false;
            }
            HttpServerRequest request;
            request.method = requestLine[0];
            const QByteArray& target = requestLine[1];
            const qsizetype question = target.indexOf('?');
            request.path = question < 0 ? target : target.left(question);
            request.query = question < 0 ? QByteArray() : target.mid(question + 1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0) {
                    refuse(socket, 400, "malformed header");
                    return false;
                }
                request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
            }
            if (!request.header("transfer-encoding").isEmpty()) {
                refuse(socket, 501, "chunked bodies are not supported");
                return false;
            }
            const QByteArray length = request.header("content-length");
            connection.contentLength = length.isEmpty() ? 0 : contentLengthOf(length);
            if (connection.contentLength < 0) {
                refuse(socket, 400, "malformed Content-Length");
                return false;
            }
            if (connection.contentLength > m_maxBodyBytes) {
                refuse(socket, 413, "body too large");
                return false;
            }
            const QByteArray connectionHeader = request.header("connection").toLower();
            connection.keepAlive =
                requestLine[2] == "HTTP/1.1" ? connectionHeader != "close" : connectionHeader == "keep-alive";
            connection.request = std::move(request);
            connection.headersDone = true;
        }
        if (connection.buffer.size() < connection.contentLength)
            return true;
        connection.request.body = connection.buffer.left(connection.contentLength);
        connection.buffer.remove(0, connection.contentLength);
        connection.headersDone = false;

        // The handler may stop the server, which drops this connection.
        const QPointer<QTcpSocket> alive(socket);
        HttpServerResponse response;
        try {
            response = m_handler(connection.request);
        } catch (const std::exception& error) {
            logger().error(QStringLiteral("handler failed: {0}"), QString::fromUtf8(error.what()));
            response = HttpServerResponse::text(500, "internal error");
        }
        if (!alive || !m_connections.contains(socket))
            return false;
        if (connection.request.method == "HEAD")
            response.omitBody = true;
        respond(socket, response, !connection.keepAlive);
        if (!connection.keepAlive)
            return false;
    }
}

void HttpServer::respond(QTcpSocket* socket, const HttpServerResponse& response, bool close)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    socket->write(head);
    if (!response.omitBody)
        socket->write(response.body);
    if (close)
        socket->disconnectFromHost();
}

void HttpServer::refuse(QTcpSocket* socket, int status, const QByteArray& reason)
{
    logger().info(QStringLiteral("refused a request: {0}"), QString::fromLatin1(reason));
    respond(socket, HttpServerResponse::text(status, reason), true);
    if (auto connection = m_connections.value(socket)) {
        connection->buffer.clear();
        connection->closing = true;
    }
}

void HttpServer::drop(QTcpSocket* socket)
{
    m_connections.remove(socket);
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace devserver
