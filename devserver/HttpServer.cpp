#include "devserver/HttpServer.h"

#include "devserver/DeferredResponse.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"

#include <QDir>
#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

namespace devserver {

namespace {
// What one read takes from a socket, and what Qt buffers for it before the
// server has read: the sender waits while neither has room.
constexpr qint64 READ_CHUNK = 64 * 1024;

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
    case 408:
        return "Request Timeout";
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

// "METHOD target HTTP/1.x" into the request; false when malformed.
bool parseRequestLine(const QByteArray& line, HttpServerRequest& request, QByteArray& version)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1."))
        return false;
    request.method = parts[0];
    const QByteArray& target = parts[1];
    const qsizetype question = target.indexOf('?');
    request.path = question < 0 ? target : target.left(question);
    request.query = question < 0 ? QByteArray() : target.mid(question + 1);
    version = parts[2];
    return true;
}

// "Name: value" lines into the request; false at a malformed one.
bool parseHeaderLines(const QList<QByteArray>& lines, HttpServerRequest& request)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return true;
}
} // namespace

struct HttpServer::Connection {
    QTcpSocket* socket = nullptr;
    // Read and not yet taken: a header block, an in-memory body, or what a
    // pipelining client sent after them.
    QByteArray buffer;
    bool headersDone = false;
    HttpServerRequest request;
    qint64 contentLength = 0;
    // Of a body that goes to request.bodyFile.
    qint64 spooled = 0;
    bool keepAlive = true;
    // Refused or answered for the last time: nothing more is read.
    bool closing = false;
    // A handler answers the last request later: nothing more is read until then.
    bool waiting = false;
    // On the runtime loop's clock: the last byte received or sent.
    std::int64_t lastActivity = 0;
    rt::Loop::Handle idleCheck = 0;
    rt::Loop::Handle headerDeadline = 0;
};

HttpServer::HttpServer(Handler handler, HttpServerLimits limits)
    : m_handler(std::move(handler)), m_limits(std::move(limits))
{
}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::listen(quint16 port)
{
    if (!m_server)
        m_server = std::make_unique<QTcpServer>();
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    // Qt only listens; the accepting is ours.
    m_server->pauseAccepting();
    m_acceptPaused = false;
    m_acceptNotifier = std::make_unique<QSocketNotifier>(m_server->socketDescriptor(), QSocketNotifier::Read);
    QObject::connect(m_acceptNotifier.get(), &QSocketNotifier::activated, m_acceptNotifier.get(), [this] { accept(); });
    return true;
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
    // The notifier goes before the descriptor it watches.
    m_acceptNotifier.reset();
    if (m_server)
        m_server->close();
    rt::Loop::cancel(m_acceptRetry);
    m_acceptRetry = 0;
    m_acceptPaused = false;
    const QList<QTcpSocket*> sockets = m_connections.keys();
    for (QTcpSocket* socket : sockets)
        drop(socket);
}

HttpServer::Usage HttpServer::usage() const
{
    Usage usage;
    usage.connections = static_cast<int>(m_connections.size());
    for (const ConnectionPtr& connection : m_connections) {
        usage.bufferedBytes += connection->buffer.size() + connection->socket->bytesToWrite();
        usage.spooledBytes += connection->spooled;
    }
    return usage;
}

void HttpServer::accept()
{
    const int listening = static_cast<int>(m_server->socketDescriptor());
    while (m_connections.size() < m_limits.maxConnections) {
        const int descriptor = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK)
                return;
            // The client left before it was taken, or a signal came: the next one.
            if (error == EINTR || error == ECONNABORTED || error == EPROTO)
                continue;
            acceptFailed(error);
            return;
        }
        auto* socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            delete socket;
            continue;
        }
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        touch(*connection);
        // Qt reads no further ahead than this: a client the server does not
        // read from waits in the kernel, not in memory.
        socket->setReadBufferSize(READ_CHUNK);
        m_connections.insert(socket, connection);
        const std::weak_ptr<Connection> weak = connection;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, weak] {
            if (const ConnectionPtr c = weak.lock())
                read(c);
            resumeWaiting();
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, weak] {
            if (const ConnectionPtr c = weak.lock())
                written(c);
            resumeWaiting();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            forget(socket);
            socket->deleteLater();
            resumeAccepting();
            resumeWaiting();
        });
        scheduleIdleCheck(connection);
    }
    // At the cap: further clients wait in the listen queue until one closes.
    pauseAccepting();
}

void HttpServer::pauseAccepting()
{
    m_acceptNotifier->setEnabled(false);
    m_acceptPaused = true;
}

void HttpServer::acceptFailed(int error)
{
    // Out of descriptors or memory, most likely. The clients stay queued, so
    // the listening socket stays readable: trying again at once would fail
    // again at once, round after round. Try again when a connection of ours
    // closes, or after a while.
    logger().info(QStringLiteral("cannot accept a connection: {0}"), QString::fromLocal8Bit(std::strerror(error)));
    pauseAccepting();
    if (!m_acceptRetry)
        m_acceptRetry = rt::Loop::schedule(m_limits.acceptRetryMs, [this] {
            m_acceptRetry = 0;
            resumeAccepting();
        });
}

void HttpServer::resumeAccepting()
{
    if (!m_acceptPaused || !isListening() || m_connections.size() >= m_limits.maxConnections)
        return;
    m_acceptPaused = false;
    rt::Loop::cancel(m_acceptRetry);
    m_acceptRetry = 0;
    m_acceptNotifier->setEnabled(true);
    accept();
}

bool HttpServer::readable(Connection& connection)
{
    if (connection.closing || connection.waiting || connection.socket->bytesToWrite() > m_limits.maxUnsentBytes)
        return false;
    // A body on its way to disk passes through memory one chunk at a time.
    if (connection.request.bodyFile || usage().bufferedBytes < m_limits.maxBufferedBytes)
        return true;
    // At the budget a body on its way in goes to disk rather than wait;
    // only header blocks wait for memory (and their time-out).
    return connection.headersDone && spool(connection);
}

void HttpServer::read(const ConnectionPtr& connection)
{
    QTcpSocket* socket = connection->socket;
    if (connection->closing) {
        socket->readAll();
        return;
    }
    while (socket->bytesAvailable() > 0 && readable(*connection)) {
        const QByteArray chunk = socket->read(READ_CHUNK);
        if (chunk.isEmpty())
            return;
        connection->buffer += chunk;
        touch(*connection);
        if (!handleNext(connection))
            return;
    }
}

void HttpServer::written(const ConnectionPtr& connection)
{
    touch(*connection);
    if (connection->closing || connection->waiting || connection->socket->bytesToWrite() > m_limits.maxUnsentBytes)
        return;
    // The client took enough of its replies: answer what it sent meanwhile.
    if (handleNext(connection))
        read(connection);
}

void HttpServer::resumeWaiting()
{
    // Connections that stopped at the memory budget or at their unsent
    // replies, with bytes waiting.
    const QList<ConnectionPtr> connections = m_connections.values();
    for (const ConnectionPtr& connection : connections)
        if (m_connections.contains(connection->socket) && connection->socket->bytesAvailable() > 0)
            read(connection);
}

bool HttpServer::handleNext(const ConnectionPtr& connection)
{
    for (;;) {
        if (!connection->headersDone) {
            const Step headers = readHeaderBlock(*connection);
            if (headers != Step::Ready)
                return headers == Step::NeedMore;
        }
        const Step body = readBody(*connection);
        if (body != Step::Ready)
            return body == Step::NeedMore;
        if (!dispatch(connection))
            return false;
        // Back-pressure: the next requests wait until the client reads, or
        // until the handler has answered this one.
        if (connection->waiting || connection->socket->bytesToWrite() > m_limits.maxUnsentBytes)
            return true;
    }
}

HttpServer::Step HttpServer::readHeaderBlock(Connection& connection)
{
    const qsizetype end = connection.buffer.indexOf("\r\n\r\n");
    if (end < 0 || end > m_limits.maxHeaderBytes) {
        if (connection.buffer.size() > m_limits.maxHeaderBytes) {
            refuse(connection, 431, "header block too large");
            return Step::Closed;
        }
        // The header time-out runs from the first byte of a request.
        if (!connection.buffer.isEmpty() && !connection.headerDeadline) {
            const std::weak_ptr<Connection> weak = m_connections.value(connection.socket);
            connection.headerDeadline = rt::Loop::schedule(m_limits.headerTimeoutMs, [this, weak] {
                if (const ConnectionPtr c = weak.lock())
                    headersTooSlow(c);
            });
        }
        return Step::NeedMore;
    }
    rt::Loop::cancel(connection.headerDeadline);
    connection.headerDeadline = 0;
    const QByteArray block = connection.buffer.left(end);
    connection.buffer.remove(0, end + 4);
    if (!parseHeaderBlock(connection, block) || !startBody(connection))
        return Step::Closed;
    connection.headersDone = true;
    return Step::Ready;
}

bool HttpServer::parseHeaderBlock(Connection& connection, const QByteArray& block)
{
    const QList<QByteArray> lines = block.split('\n');
    HttpServerRequest request;
    QByteArray version;
    if (!parseRequestLine(lines.first(), request, version)) {
        refuse(connection, 400, "malformed request line");
        return false;
    }
    if (!parseHeaderLines(lines, request)) {
        refuse(connection, 400, "malformed header");
        return false;
    }
    if (!request.header("transfer-encoding").isEmpty()) {
        refuse(connection, 501, "chunked bodies are not supported");
        return false;
    }
    const QByteArray connectionHeader = request.header("connection").toLower();
    connection.keepAlive = version == "HTTP/1.1" ? connectionHeader != "close" : connectionHeader == "keep-alive";
    connection.request = std::move(request);
    return true;
}

bool HttpServer::startBody(Connection& connection)
{
    const QByteArray length = connection.request.header("content-length");
    connection.contentLength = length.isEmpty() ? 0 : contentLengthOf(length);
    connection.spooled = 0;
    if (connection.contentLength < 0) {
        refuse(connection, 400, "malformed Content-Length");
        return false;
    }
    if (connection.contentLength > m_limits.maxBodyBytes) {
        refuse(connection, 413, "body too large");
        return false;
    }
    return connection.contentLength <= m_limits.memoryBodyBytes || spool(connection);
}

bool HttpServer::spool(Connection& connection)
{
    const QString folder = m_limits.spoolFolder.isEmpty() ? QDir::tempPath() : m_limits.spoolFolder;
    auto file = std::make_shared<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("devserver-body-XXXXXX")));
    if (!file->open()) {
        logger().error(QStringLiteral("cannot write a request body in {0}"), folder);
        refuse(connection, 500, "the body cannot be stored");
        return false;
    }
    connection.request.bodyFile = std::move(file);
    // What came of the body so far follows it.
    return readBody(connection) != Step::Closed;
}

HttpServer::Step HttpServer::readBody(Connection& connection)
{
    QFile* file = connection.request.bodyFile.get();
    if (!file) {
        if (connection.buffer.size() < connection.contentLength)
            return Step::NeedMore;
        connection.request.body = connection.buffer.left(connection.contentLength);
        connection.buffer.remove(0, connection.contentLength);
        return Step::Ready;
    }
    const qint64 take = std::min<qint64>(connection.buffer.size(), connection.contentLength - connection.spooled);
    if (take > 0) {
        if (file->write(connection.buffer.constData(), take) != take) {
            logger().error(QStringLiteral("cannot write a request body: {0}"), file->errorString());
            refuse(connection, 500, "the body cannot be stored");
            return Step::Closed;
        }
        connection.buffer.remove(0, take);
        connection.spooled += take;
    }
    if (connection.spooled < connection.contentLength)
        return Step::NeedMore;
    file->flush();
    return Step::Ready;
}

bool HttpServer::dispatch(const ConnectionPtr& connection)
{
    const HttpServerRequest request = std::exchange(connection->request, {});
    connection->headersDone = false;
    connection->spooled = 0;
    // The handler may stop the server, which drops this connection.
    QTcpSocket* socket = connection->socket;
    const QPointer<QTcpSocket> alive(socket);
    HttpServerResponse response;
    try {
        response = m_handler(request);
    } catch (const std::exception& error) {
        logger().error(QStringLiteral("handler failed: {0}"), QString::fromUtf8(error.what()));
        response = HttpServerResponse::text(500, "internal error");
    } catch (...) {
        logger().error(QStringLiteral("handler failed with an unknown exception"));
        response = HttpServerResponse::text(500, "internal error");
    }
    if (!alive || !m_connections.contains(socket))
        return false;
    if (request.method == "HEAD")
        response.omitBody = true;
    if (const std::shared_ptr<DeferredResponse> deferred = response.deferred) {
        if (!deferred->m_answered) {
            connection->waiting = true;
            const bool head = response.omitBody;
            deferred->m_deliver = [this, weak = std::weak_ptr<Connection>(connection), head](HttpServerResponse later) {
                // A connection that lives belongs to a server that does.
                if (const ConnectionPtr c = weak.lock()) {
                    later.omitBody = later.omitBody || head;
                    answerLater(c, std::move(later));
                }
            };
            return true;
        }
        const bool head = response.omitBody;
        response = std::move(*deferred->m_early);
        response.omitBody = response.omitBody || head;
    }
    respond(*connection, response, !connection->keepAlive);
    return connection->keepAlive;
}

void HttpServer::answerLater(const ConnectionPtr& connection, HttpServerResponse response)
{
    if (!m_connections.contains(connection->socket))
        return;
    connection->waiting = false;
    touch(*connection);
    respond(*connection, response, !connection->keepAlive);
    // What the client sent meanwhile.
    if (connection->keepAlive && handleNext(connection))
        read(connection);
}

void HttpServer::respond(Connection& connection, const HttpServerResponse& response, bool close)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    // One write, sent at once: a head and a body written apart, with Nagle's
    // algorithm holding the second until the first is acknowledged, wait on
    // the client's delayed acknowledgement (tens of milliseconds a reply).
    if (!response.omitBody)
        head += response.body;
    connection.socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connection.socket->write(head);
    if (close) {
        connection.closing = true;
        connection.socket->disconnectFromHost();
    }
}

void HttpServer::refuse(Connection& connection, int status, const QByteArray& reason)
{
    logger().info(QStringLiteral("refused a request: {0}"), QString::fromLatin1(reason));
    connection.buffer.clear();
    connection.request = {};
    connection.spooled = 0;
    respond(connection, HttpServerResponse::text(status, reason), true);
}

void HttpServer::touch(Connection& connection)
{
    connection.lastActivity = rt::Loop::now();
}

void HttpServer::scheduleIdleCheck(const ConnectionPtr& connection)
{
    const std::int64_t due = connection->lastActivity + m_limits.idleTimeoutMs;
    const std::weak_ptr<Connection> weak = connection;
    connection->idleCheck = rt::Loop::scheduleAt(due, [this, weak] {
        if (const ConnectionPtr c = weak.lock())
            checkIdle(c);
    });
}

void HttpServer::checkIdle(const ConnectionPtr& connection)
{
    connection->idleCheck = 0;
    // A connection waiting for the server's own answer is not idle.
    if (connection->waiting || rt::Loop::now() - connection->lastActivity < m_limits.idleTimeoutMs) {
        scheduleIdleCheck(connection);
        return;
    }
    logger().info(QStringLiteral("closed an idle connection"));
    drop(connection->socket);
    resumeAccepting();
    resumeWaiting();
}

void HttpServer::headersTooSlow(const ConnectionPtr& connection)
{
    connection->headerDeadline = 0;
    if (connection->closing)
        return;
    refuse(*connection, 408, "header block too slow");
}

void HttpServer::drop(QTcpSocket* socket)
{
    forget(socket);
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

void HttpServer::forget(QTcpSocket* socket)
{
    const ConnectionPtr connection = m_connections.take(socket);
    if (!connection)
        return;
    rt::Loop::cancel(connection->idleCheck);
    rt::Loop::cancel(connection->headerDeadline);
}

} // namespace devserver
