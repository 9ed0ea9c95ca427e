#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace devserver {

// One parsed HTTP request.
struct HttpServerRequest {
    QByteArray method;
    // The path of the target, still percent-encoded, without the query.
    QByteArray path;
    QByteArray query;
    // Header names in lower case, in the order they came.
    QList<std::pair<QByteArray, QByteArray>> headers;
    // The body when it is small; empty when it went to `bodyFile`.
    QByteArray body;
    // A large body, in a temporary file that goes with the last copy of the
    // request; null for a body in memory.
    std::shared_ptr<QFile> bodyFile;

    // The body wherever it is: the bytes in memory, or a read-only view of
    // the file mapped into memory, valid while this request (or a copy)
    // lives. Empty when the file cannot be mapped.
    QByteArray content() const
    {
        if (!bodyFile)
            return body;
        const qint64 size = bodyFile->size();
        const uchar* mapped = size > 0 ? bodyFile->map(0, size) : nullptr;
        return mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size) : QByteArray();
    }

    // The first header of that name (given in lower case), or empty.
    QByteArray header(const QByteArray& lowerName) const
    {
        for (const auto& [name, value] : headers)
            if (name == lowerName)
                return value;
        return {};
    }

    // The value of a cookie of the Cookie header, or empty.
    QByteArray cookie(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers) {
            if (key != "cookie")
                continue;
            for (const QByteArray& pair : value.split(';')) {
                const QByteArray trimmed = pair.trimmed();
                const qsizetype eq = trimmed.indexOf('=');
                if (eq > 0 && trimmed.left(eq) == name)
                    return trimmed.mid(eq + 1);
            }
        }
        return {};
    }
};

} // namespace devserver
