#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace os::kernel::net::transport {

// A sound source that a publishing stream can carry.
class IMicrophone {
    RT_INTERFACE
public:
    // How the sound is captured and encoded.
    struct Settings {
        bool enhancedFullDuplex = false; // echo cancellation for both directions at once
        bool autoGain = false;
        int echoPath = 0; // milliseconds of echo cancelled
        QString codec;    // "speex"
        int framesPerPacket = 0;
        int encodeQuality = 0;
        bool voiceActivityDetection = false;
        int noiseSuppressionLevel = 0; // dB, negative
        bool echoSuppression = false;
        bool loopBack = false;
        int silenceLevel = 0;
    };

    static inline const QString SPEEX = QStringLiteral("speex");

    virtual ~IMicrophone() = default;

    virtual void configure(const Settings& settings) = 0;
};

using IMicrophonePtr = std::shared_ptr<IMicrophone>;

} // namespace os::kernel::net::transport
