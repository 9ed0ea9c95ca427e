#pragma once

#include "devserver/DestinationRegistry.h"
#include "rt/core/Value.h"

namespace devserver {

// The destination "broadcastCommonServiceRO": "saveBroadcast" (a listener
// report) keeps the report and answers {resCode "1", resMessage ""}.
class BroadcastDestination {
public:
    static inline const QString NAME = QStringLiteral("broadcastCommonServiceRO");
    static inline const QString SAVE = QStringLiteral("saveBroadcast");

    explicit BroadcastDestination(DestinationRegistry& destinations);

    // The reports kept, in the order they came.
    const rt::ValueList& reports() const { return m_reports; }

private:
    rt::ValueList m_reports;
};

} // namespace devserver
