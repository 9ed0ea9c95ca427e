#pragma once

#include "devserver/HttpServerLimits.h"
#include "devserver/HttpServerRequest.h"
#include "devserver/HttpServerResponse.h"

#include <QHash>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

namespace devserver {

// A small HTTP/1.1 server on the loopback address: persistent and pipelined
// connections, requests with a Content-Length body (no chunked uploads), one
// handler for every request, all on the thread's event loop. A handler may
// answer later (DeferredResponse); meanwhile the other connections are
// served. It holds what
// its limits allow (HttpServerLimits): a request beyond them is refused and
// its connection closed; a client too slow with its headers, or silent for
// the idle time, is closed; a client that takes its replies too slowly is
// not read from until it has; large bodies wait on disk. Its timers run on
// the runtime loop (virtual under a TestClock).
class HttpServer {
public:
    using Handler = std::function<HttpServerResponse(const HttpServerRequest&)>;

    // What the server holds at a moment.
    struct Usage {
        int connections = 0;
        // Request bytes read and reply bytes not yet sent, in memory.
        qint64 bufferedBytes = 0;
        // Bytes of bodies being received into temporary files.
        qint64 spooledBytes = 0;
    };

    explicit HttpServer(Handler handler, HttpServerLimits limits = {});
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

    const HttpServerLimits& limits() const { return m_limits; }
    Usage usage() const;

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;
    enum class Step { NeedMore, Ready, Closed };

    void accept();
    void acceptFailed(int error);
    void pauseAccepting();
    void resumeAccepting();

    void read(const ConnectionPtr& connection);
    bool readable(Connection& connection);
    // Handles the complete requests in the buffer; false once the connection is closed.
    bool handleNext(const ConnectionPtr& connection);
    Step readHeaderBlock(Connection& connection);
    bool parseHeaderBlock(Connection& connection, const QByteArray& block);
    bool startBody(Connection& connection);
    bool spool(Connection& connection);
    Step readBody(Connection& connection);
    bool dispatch(const ConnectionPtr& connection);
    void written(const ConnectionPtr& connection);
    void answerLater(const ConnectionPtr& connection, HttpServerResponse response);

    void respond(Connection& connection, const HttpServerResponse& response, bool close);
    void refuse(Connection& connection, int status, const QByteArray& reason);
    void touch(Connection& connection);
    void scheduleIdleCheck(const ConnectionPtr& connection);
    void checkIdle(const ConnectionPtr& connection);
    void headersTooSlow(const ConnectionPtr& connection);
    void drop(QTcpSocket* socket);
    void forget(QTcpSocket* socket);
    void resumeWaiting();

    Handler m_handler;
    HttpServerLimits m_limits;
    std::unique_ptr<QTcpServer> m_server;
    // The server takes its connections itself, on this notifier of the
    // listening socket, so that it sees each failed accept (Qt keeps them to
    // itself) and can stop trying while they would fail.
    std::unique_ptr<QSocketNotifier> m_acceptNotifier;
    QHash<QTcpSocket*, ConnectionPtr> m_connections;
    bool m_acceptPaused = false;
    std::uint64_t m_acceptRetry = 0;
};

} // namespace devserver
