#pragma once

#include <QString>

namespace devserver {

// Where the development server listens and what it serves.
struct DevServerOptions {
    // 0: a free port.
    quint16 port = 0;
    // A folder with "users.json" and "destinations/*.json" (either may be
    // missing); none when empty.
    QString fixtures;
    // The folder of static pages and images; none when empty.
    QString staticRoot;
    // Where uploads go; a temporary folder, removed at the end, when empty.
    QString dataFolder;
};

} // namespace devserver
