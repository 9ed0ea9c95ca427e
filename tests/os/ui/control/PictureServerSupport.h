/*
 * Runs a local HTTP server that makes up its pictures from the request path, so a test chooses the
 * size it gets by the URL it asks for. A request is logged first, then its last path segment is
 * parsed as two sides and answered with a PNG encoded in memory. Tests build URLs on the base
 * address and afterwards ask how often a path was requested.
 */
#pragma once

#include "devserver/HttpServer.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace uitest {

// A PNG of `width` by `height` pixels in one colour.
inline QByteArray png(int width, int height, QColor color = QColor(0x33, 0x66, 0xCC))
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Serves "<any folder>/<w>x<h>.png" as a picture of that size; anything
// else is 404. Counts the requests per path.
struct PictureServer {
    PictureServer()
        : server([this](const devserver::HttpServerRequest& request) {
              requests.append(request.path);
              const QString name = QString::fromUtf8(request.path).section(u'/', -1);
              const QStringList sides = name.chopped(4).split(u'x');
              bool w = false;
              bool h = false;
              if (!name.endsWith(QStringLiteral(".png")) || sides.size() != 2)
                  return devserver::HttpServerResponse::text(404, "no such picture");
              const int width = sides[0].toInt(&w);
              const int height = sides[1].toInt(&h);
              if (!w || !h)
                  return devserver::HttpServerResponse::text(404, "no such picture");
              devserver::HttpServerResponse response;
              response.headers.emplace_back("Content-Type", "image/png");
              // The colour tells folders apart: two pictures of one size differ when only one path
              // holds "/b/".
              response.body = png(width, height, request.path.contains("/b/") ? Qt::darkGreen : Qt::darkBlue);
              return response;
          })
    {
        server.listen();
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/file").arg(server.port()); }
    int count(const QByteArray& path) const { return static_cast<int>(requests.count("/file/" + path)); }

    // Declared before the server, whose handler appends here: the list is built first and
    // destroyed last.
    QList<QByteArray> requests;
    devserver::HttpServer server;
};

} // namespace uitest
