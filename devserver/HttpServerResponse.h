#pragma once

#include <QByteArray>
#include <QList>

#include <memory>
#include <utility>

namespace devserver {

class DeferredResponse;

// What a handler answers; the server adds the length and connection headers.
struct HttpServerResponse {
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Set for a HEAD request: the headers say what a GET would send.
    bool omitBody = false;
    // Set by a handler that answers later, through this (DeferredResponse.h);
    // the other fields are then not used.
    std::shared_ptr<DeferredResponse> deferred;

    static HttpServerResponse text(int status, const QByteArray& text)
    {
        HttpServerResponse response;
        response.status = status;
        response.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
        response.body = text;
        return response;
    }
};

} // namespace devserver
