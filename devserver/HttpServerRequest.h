#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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
    QByteArray body;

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
