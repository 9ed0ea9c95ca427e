#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::broadcast {

// Opens the listener-report composer. broadcast() makes a new report view
// (path "/broadcast", title and label "播报"); with nobody signed in it asks
// for sign-in first, and the composer opens after a successful sign-in;
// otherwise it opens into the application. It answers the view.
//
// Lifetime: a singleton until exit (rt::Singletons).
class BroadcastController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString PATH = QStringLiteral("/broadcast");
    static inline const QString LABEL = QStringLiteral("播报");

    static std::shared_ptr<BroadcastController> getInstance();

    rt::Value broadcast();
};

} // namespace qiv::vesk::broadcast
