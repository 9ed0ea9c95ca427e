#pragma once

#include "rt/core/Value.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace devserver {

// The server-side state of one client session, found by its cookie.
struct Session {
    QString id;
    // The user signed in on this session; empty when none.
    QString principal;
    // The client id given to the channel's ping ("DSId").
    QString clientId;
    // Whatever destinations keep per session.
    QHash<QString, rt::Value> attributes;
    // When the session was last used, on the runtime loop's clock.
    std::int64_t lastUsed = 0;

    bool authenticated() const { return !principal.isEmpty(); }
};

} // namespace devserver
