#pragma once

#include "rt/core/Object.h"

#include <QByteArray>

#include <memory>

namespace rt {
class ByteArray;
}

namespace os::ui::media::audio {

// Turns recorded samples (32-bit floats in the machine's byte order, read
// from the start of `samples`) into the bytes of a sound file. The answer
// may be a buffer the encoder reuses on its next call.
class IAudioEncoder {
    RT_INTERFACE
public:
    virtual ~IAudioEncoder() = default;

    virtual std::shared_ptr<rt::ByteArray> encode(const QByteArray& samples, int channels = 2, int bits = 16,
                                                  int rate = 44100) = 0;
};

using IAudioEncoderPtr = std::shared_ptr<IAudioEncoder>;

} // namespace os::ui::media::audio
