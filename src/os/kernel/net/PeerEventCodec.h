#pragma once

#include "os/kernel/event/PeerEvent.h"

#include <optional>

namespace os::kernel::net {

// How a PeerEvent travels between peers: as a plain record
// {peerEvent: {type, data, context}} among the group's messages. What comes
// back from the network is outside input, so a record that claims to be a
// peer event is checked before it becomes one: a well-formed type that is not
// one of the group's own notifications, and data and context that are plain
// data (no framework objects, a bounded depth).
class PeerEventCodec {
public:
    PeerEventCodec() = delete;

    static inline const QString ENVELOPE = QStringLiteral("peerEvent");
    // Nesting deeper than this is refused (and cuts cycles short).
    static constexpr int MAX_DEPTH = 32;
    static constexpr int MAX_TYPE_LENGTH = 64;

    // The message to send; none when the event's data or context is not
    // plain data.
    static std::optional<rt::Value> encode(const event::PeerEvent& event);

    struct Decoded {
        enum class Kind { Message, PeerEvent, Malformed };
        Kind kind = Kind::Message;
        event::PeerEventPtr event;
        // Why a peer event was refused; never quotes the message.
        QString reason;
    };
    static Decoded decode(const rt::Value& message);

    // Texts, numbers, flags, null, undefined, and arrays and plain objects of those.
    static bool isPlainData(const rt::Value& value, int depth = 0);
};

} // namespace os::kernel::net
