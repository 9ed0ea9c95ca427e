#pragma once

#include <QByteArray>
#include <QString>

namespace rt {

// The file part of a multipart upload.
struct HttpUploadFile {
    // The form field the server reads the file from.
    QString fieldName = QStringLiteral("Filedata");
    // The name the server is told; the server must not trust it as a path.
    QString fileName;
    QString contentType = QStringLiteral("application/octet-stream");
    // The content: the file at `filePath` when one is named (read from disk
    // while it is sent, never whole in memory), else `data`.
    QByteArray data;
    QString filePath;
};

} // namespace rt
