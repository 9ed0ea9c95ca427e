/*
 * Runs a local HTTP server that answers with WAV clips held in memory and notes the path of each
 * request, failed ones included. A test puts bytes under a path in files, loads from base() plus
 * that path, and reads count() to see how often it was fetched.
 */
#pragma once

#include "devserver/HttpServer.h"
#include "tk/media/WavBytes.h"

#include <QList>

#include <map>

namespace uitest {

// A WAV clip of exactly `size` bytes (44 of them the header).
inline QByteArray clip(int size, int seed = 0)
{
    // A size of 1044 leaves 1000 sample bytes, all equal to the seed, so clips of one size can
    // differ.
    QByteArray samples(size - 44, char(seed));
    return wavtest::Wav{1, 1, 44100, 16, samples}.bytes();
}

// Serves the files put into it; "/flaky/..." fails its first request.
struct ClipServer {
    ClipServer()
        : server([this](const devserver::HttpServerRequest& request) {
              requests.append(request.path);
              if (request.path.startsWith("/flaky/") && requests.count(request.path) == 1)
                  return devserver::HttpServerResponse::text(500, "try again");
              const auto found = files.find(request.path);
              if (found == files.end())
                  return devserver::HttpServerResponse::text(404, "no such clip");
              devserver::HttpServerResponse response;
              response.headers.emplace_back("Content-Type", "audio/wav");
              response.body = found->second;
              return response;
          })
    {
        server.listen();
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.port()); }
    int count(const QByteArray& path) const { return static_cast<int>(requests.count(path)); }

    // Declared before the server, so that they are destroyed after it: its handler uses both.
    std::map<QByteArray, QByteArray> files;
    QList<QByteArray> requests;
    devserver::HttpServer server;
};

} // namespace uitest
