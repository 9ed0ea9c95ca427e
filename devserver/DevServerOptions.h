#pragma once

#include "devserver/HttpServerLimits.h"
#include "devserver/SessionStore.h"
#include "devserver/UserTable.h"

#include <QString>

#include <cstdint>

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
    // The module lists and packages served under "/modules/" (the build's
    // signed sample); none when empty.
    QString modules;
    // Where uploads go; a temporary folder, removed at the end, when empty.
    QString dataFolder;
    // A session unused for this long is gone.
    std::int64_t sessionIdleMs = SessionStore::DEFAULT_IDLE_MS;
    // The sessions held at most; a new one beyond them drops the one unused the longest.
    qsizetype maxSessions = SessionStore::DEFAULT_MAX_SESSIONS;
    // The PBKDF2 iteration count of users added in code.
    int passwordIterations = UserTable::DEFAULT_ITERATIONS;
    // What the HTTP server lets its clients hold: connections, time-outs, memory.
    HttpServerLimits http;
};

} // namespace devserver
