#pragma once

#include "devserver/DestinationRegistry.h"

namespace devserver {

// The radio's channels on "veskProgramClientServiceRO": "getChannels" (no
// arguments) answers CHANNELS channel records in carousel order, each with
// `categoryName`, the programme on air (`programName`, `dateMarking`,
// `dateNo`) and two addresses of its live stream on this server, a WAV tone
// of its own under static/audio/: `moveUrl`, and `playUrl` (the same tone,
// asked for by iOS clients).
class RadioDestination {
public:
    static inline const QString NAME = QStringLiteral("veskProgramClientServiceRO");
    static inline const QString GET_CHANNELS = QStringLiteral("getChannels");
    static constexpr int CHANNELS = 3;

    explicit RadioDestination(DestinationRegistry& destinations);

    // The records "getChannels" answers, addresses on `server`.
    static rt::ValueList channels(const QString& server);
};

} // namespace devserver
