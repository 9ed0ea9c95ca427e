#pragma once

#include "devserver/HttpServerResponse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace devserver {

// The files uploaded to the server, under one folder of its own, each at the
// folder path its upload named and under its file name; an upload of the
// same path and name replaces the file. A client's file name is only a hint:
// it is cut to its last path segment and to letters, digits, ".", "-" and
// "_", and never starts with a dot; a folder path is taken only as clean
// relative segments (see segmentsOf). So no upload can write outside the
// folder. GET "/file/<path>/<name>" serves the stored files (serve()).
class FileStore {
public:
    explicit FileStore(QString folder);

    const QString& folder() const { return m_folder; }
    // The stored file's path inside the folder ("<path>/<name>"), or none
    // when it cannot be written.
    std::optional<QString> store(const QStringList& path, const QString& clientFileName, const QByteArray& data);
    // The file below the folder that the encoded request path names.
    HttpServerResponse serve(const QByteArray& encodedPath) const;

    static QString sanitise(const QString& clientFileName);
    // The segments of an upload's folder path, or none when the path is
    // empty, absolute or holds an empty, ".", ".." or backslashed segment
    // (or a NUL).
    static std::optional<QStringList> segmentsOf(const QString& path);

private:
    QString m_folder;
};

} // namespace devserver
