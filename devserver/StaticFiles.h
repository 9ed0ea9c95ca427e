#pragma once

#include "devserver/HttpServerResponse.h"

#include <QString>

namespace devserver {

// Files served from one folder: a request path names a file below it (a
// folder gives its "index.html"); paths that lead outside it, through ".."
// or a link, are not found.
class StaticFiles {
public:
    explicit StaticFiles(QString root);

    HttpServerResponse serve(const QByteArray& encodedPath) const;

private:
    QString m_root;
};

} // namespace devserver
