#pragma once

#include "os/kernel/event/DataEvent.h"

namespace os::kernel::event {

// The event that peers send one another. Dispatched on a peer or a peer
// group it goes out to the group's neighbours instead of local listeners;
// one received from a neighbour reaches the group's listeners under its own
// type.
class PeerEvent : public DataEvent {
    RT_OBJECT
public:
    static inline const QString PEER = QStringLiteral("peer");

    explicit PeerEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                       bool bubbles = false, bool cancelable = false);

    // Same type, data, context and flags.
    rt::EventPtr clone() const override;
    QString toString() const override;
};

using PeerEventPtr = std::shared_ptr<PeerEvent>;

} // namespace os::kernel::event
