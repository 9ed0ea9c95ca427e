#pragma once

#include <QString>
#include <QtGlobal>

namespace devserver {

// What one HTTP server lets its clients hold. The defaults suit a
// development server on the loopback address; tests set small values.
struct HttpServerLimits {
    // The header block of a request.
    qint64 maxHeaderBytes = 64 * 1024;
    // The body of a request; a larger one is refused (413).
    qint64 maxBodyBytes = 64 * 1024 * 1024;
    // A larger body is written to a temporary file as it arrives, not kept
    // in memory (HttpServerRequest::bodyFile).
    qint64 memoryBodyBytes = 1024 * 1024;
    // The request and reply bytes all connections together hold in memory:
    // at the budget the server stops reading until some are freed.
    qint64 maxBufferedBytes = 64 * 1024 * 1024;
    // The replies of one connection not yet sent: beyond them the server
    // reads and answers none of its further (pipelined) requests until the
    // client has taken some.
    qint64 maxUnsentBytes = 1024 * 1024;
    // Open connections; at the cap no more are accepted until one closes.
    int maxConnections = 256;
    // From a request's first byte to the end of its header block.
    int headerTimeoutMs = 10 * 1000;
    // A connection on which nothing is received or sent for this long closes.
    int idleTimeoutMs = 60 * 1000;
    // When the process runs out of descriptors the server stops accepting;
    // it tries again when one of its connections closes, or after this.
    int acceptRetryMs = 1000;
    // Where large bodies go; the system's temporary folder when empty.
    QString spoolFolder;
};

} // namespace devserver
